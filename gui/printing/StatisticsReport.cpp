// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/StatisticsReport.h"

#include "gui/ShownName.h"

QString reportTitle(const std::string& documentPath) {
    const std::size_t slash = documentPath.rfind('/');
    // Without a slash the whole path is the name; "/home/x/a.txt" has its last slash at 7, giving
    // "a.txt".
    const std::string name =
        slash == std::string::npos ? documentPath : documentPath.substr(slash + 1);
    return QStringLiteral("Proselyn: ") + shownFileName(name);
}
