// SPDX-License-Identifier: GPL-3.0-or-later
// The Markdown reader over any text: markers cut off, containers nested and unclosed, front
// matter that never ends, entities and HTML in every state. Every block holds text on one line
// with no blank at either end, and UTF-8 stays UTF-8.
#include "FuzzSupport.h"

#include "formats/MarkdownBlocks.h"
#include "system/Encoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool wasUtf8 = platform::isValidUtf8(text);
    for (const DocumentBlock& block : markdownBlocks(text)) {
        FUZZ_CHECK(!block.text.empty());
        FUZZ_CHECK(block.text.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(block.text.front() != ' ' && block.text.back() != ' ');
        FUZZ_CHECK(!wasUtf8 || platform::isValidUtf8(block.text));
    }
    return 0;
}
