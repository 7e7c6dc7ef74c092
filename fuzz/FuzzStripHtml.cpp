// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML cleanup over any text: tags and entities cut off at the end, unclosed "<", block
// tags in every case, CR and LF in every mix.
#include "FuzzSupport.h"

#include "formats/HtmlText.h"
#include "system/Encoding.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const bool wasUtf8 = platform::isValidUtf8(text);
    stripHtml(text);
    // Tags and entities are cut at whole characters: UTF-8 stays UTF-8.
    FUZZ_CHECK(!wasUtf8 || platform::isValidUtf8(text));
    // The cleaned text never ends in a blank or a line break.
    FUZZ_CHECK(text.empty() || (text.back() != ' ' && text.back() != '\r' && text.back() != '\n'));
    // Cleaning what is already clean of "<" and "&" changes nothing more.
    if (text.find_first_of("<&\r\n") == std::string::npos && text.find("  ") == std::string::npos) {
        std::string again = text;
        stripHtml(again);
        FUZZ_CHECK(again == text);
    }
    return 0;
}
