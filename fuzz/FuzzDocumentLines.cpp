// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a document as lines with the encoding rule, through a real file: byte-order marks
// with nothing or half a unit behind them, broken and overlong UTF-8, NUL bytes anywhere,
// every mix of CR and LF.
#include "FuzzSupport.h"

#include "system/Encoding.h"
#include "system/TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

const ScratchDir& scratch() {
    static const ScratchDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = scratch().folder() + "document.txt";
    scratch().put(path, bytes);

    const platform::Lines lines = platform::readDocumentLines(path);
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    }
    const std::string decoded = platform::decodeDocumentBytes(bytes);
    FUZZ_CHECK(platform::joinLines(lines) == platform::normalizeLineEnds(decoded));
    // The forms that reuse their argument's buffer give what the copying forms give.
    FUZZ_CHECK(platform::decodeDocumentBytes(std::string(bytes)) == decoded);
    FUZZ_CHECK(platform::normalizeLineEnds(std::string(decoded)) ==
               platform::normalizeLineEnds(std::string_view(decoded)));
    FUZZ_CHECK(platform::splitLines(platform::joinLines(lines)) == lines);

    FUZZ_CHECK(platform::isValidUtf8(decoded));

    // One byte per character, in place or copied alike, and that 8-bit text survives the trip
    // through UTF-8 that the windows and proselyn-scan make.
    const std::string eightBit = platform::utf8ToCp1252(decoded, '\x81');
    FUZZ_CHECK(platform::utf8ToCp1252(std::string(decoded), '\x81') == eightBit);
    std::size_t characters = 0;
    for (const char c : decoded) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    FUZZ_CHECK(eightBit.size() == characters);
    const std::string utf8 = platform::cp1252ToUtf8(eightBit);
    FUZZ_CHECK(platform::isValidUtf8(utf8));
    FUZZ_CHECK(platform::utf8ToCp1252(utf8) == eightBit);
    return 0;
}
