// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// The program's 8-bit Windows-1252 text as the toolkit's Unicode text, and back ("?" for what
// Windows-1252 lacks).
QString fromCp1252(std::string_view text);
std::string toCp1252(const QString& text);

} // namespace platform
