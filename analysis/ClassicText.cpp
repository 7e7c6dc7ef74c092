// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ClassicText.h"

#include "system/Encoding.h"

#include <utility>

// Converts UTF-8 text to one byte per character, and hands pure ASCII back as a view so that only
// other text is copied.
std::string classicText(std::string&& utf8) {
    return platform::utf8ToCp1252(std::move(utf8), ClassicStandIn);
}

std::string_view classicView(const std::string& utf8, std::string& storage) {
    if (platform::isAscii(utf8)) {
        return utf8;
    }
    storage = classicText(std::string(utf8));
    return storage;
}
