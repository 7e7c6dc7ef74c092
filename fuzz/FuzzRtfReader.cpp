// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader over any bytes: groups nested or unbalanced without end, control words
// of any length and parameter, cut-off escapes, \bin counts beyond the input, code pages ICU
// does not know.
#include "FuzzSupport.h"

#include "formats/RtfReader.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = platform::rtfToText(bytes);
    FUZZ_CHECK(platform::isValidUtf8(text));
    if (!bytes.starts_with("{\\rtf")) {
        // Anything else is a plain document with LF line ends.
        FUZZ_CHECK(text == platform::lfLineEnds(platform::decodeDocumentBytes(bytes)));
    }
    return 0;
}
