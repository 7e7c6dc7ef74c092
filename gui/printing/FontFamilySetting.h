// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// A font family as the settings file keeps it. The file is Windows-1252 text, and a name that
// Windows-1252 can hold is written so, as it always was; any other name (a Japanese or Greek
// family, say) is written as UTF-8, so that it comes back whole instead of as question marks.
std::string familySetting(const QString& family);
// Reads both forms: bytes that are UTF-8 and name a character beyond Windows-1252 are UTF-8;
// anything else is Windows-1252.
QString familyFromSetting(const std::string& setting);
