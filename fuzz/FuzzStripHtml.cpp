// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML cleanup over any text: tags and entities cut off at the end, unclosed "<", block
// tags in every case, CR and LF in every mix. The blocks of the same text read as a web page
// and as plain text.
#include "FuzzSupport.h"

#include "formats/DocumentBlocks.h"
#include "formats/HtmlBlocks.h"
#include "formats/HtmlText.h"
#include "formats/PlainTextBlocks.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Every block holds text, on one line, with no blank at either end; UTF-8 stays UTF-8.
void checkBlocks(const DocumentBlocks& blocks, bool wasUtf8) {
    for (const DocumentBlock& block : blocks) {
        FUZZ_CHECK(!block.text.empty());
        FUZZ_CHECK(block.text.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(block.text.front() != ' ' && block.text.back() != ' ');
        FUZZ_CHECK(!wasUtf8 || platform::isValidUtf8(block.text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const bool wasUtf8 = platform::isValidUtf8(text);
    if (wasUtf8) {
        // Readers hand the parser UTF-8 only.
        if (const auto blocks = htmlBlocks(text)) {
            checkBlocks(*blocks, wasUtf8);
        }
    }
    checkBlocks(plainTextBlocks(text), wasUtf8);
    // The reader hands the cleaner the page's lines ended by LF.
    text = platform::lfLineEnds(std::move(text));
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
