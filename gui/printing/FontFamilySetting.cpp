// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/FontFamilySetting.h"

#include "system/Encoding.h"

// Converts a name to Windows-1252 and back and keeps that form only if nothing is lost; reading
// repeats the round trip to tell the two forms apart.
std::string familySetting(const QString& family) {
    const std::string utf8 = family.toStdString();
    const std::string cp1252 = platform::utf8ToCp1252(utf8);
    return platform::cp1252ToUtf8(cp1252) == utf8 ? cp1252 : utf8;
}

QString familyFromSetting(const std::string& setting) {
    // An é stored as the single byte E9 is not valid UTF-8, so it is read as Windows-1252.
    if (platform::isValidUtf8(setting) &&
        platform::cp1252ToUtf8(platform::utf8ToCp1252(setting)) != setting) {
        return QString::fromStdString(setting);
    }
    return QString::fromStdString(platform::cp1252ToUtf8(setting));
}
