// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Appends the code point c to text as UTF-16, as a surrogate pair beyond the BMP.
inline void appendUtf16(std::u16string& text, char32_t c) {
    if (c >= 0x10000) {
        text += static_cast<char16_t>(0xD7C0 + (c >> 10));
        text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
        text += static_cast<char16_t>(c);
    }
}
