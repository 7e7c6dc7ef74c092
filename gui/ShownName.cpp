// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ShownName.h"

#include "report/VisibleText.h"

// Runs visibleText on the raw bytes before QString's conversion can replace broken UTF-8.
QString shownFileName(const std::string& name) {
    return QString::fromStdString(visibleText(name));
}
