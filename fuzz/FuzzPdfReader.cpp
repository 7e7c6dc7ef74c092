// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF reader over any bytes, through a real file: cross-reference tables that lie, streams
// cut off or compressed wrongly, page trees that loop, encryption of every kind. Whatever comes
// in, the answer is blocks of text on one line each or a FileError naming the file.
#include "FuzzSupport.h"

#include "formats/PdfBlocks.h"
#include "system/FileError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchDir scratch;
    const std::string path = scratch.folder() + "document.pdf";
    scratch.put(path, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        for (const DocumentBlock& block : platform::readPdfBlocksHere(path)) {
            FUZZ_CHECK(!block.text.empty());
            FUZZ_CHECK(block.text.find_first_of("\r\n") == std::string::npos);
        }
    } catch (const platform::FileError& error) {
        FUZZ_CHECK(error.path() == path);
        FUZZ_CHECK(!error.reason().empty());
    }
    return 0;
}
