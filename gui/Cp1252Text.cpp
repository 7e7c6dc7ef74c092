// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Cp1252Text.h"

#include "system/Encoding.h"

namespace platform {

// UTF-8 is the step between, since QString reads it directly.
QString fromCp1252(std::string_view text) {
    return QString::fromStdString(cp1252ToUtf8(text));
}

// Characters beyond Windows-1252 are lost here.
std::string toCp1252(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

} // namespace platform
