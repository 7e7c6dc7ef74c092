// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the PDF reader program (pdfreader/) hands back on its standard output: the document's
// blocks, or the reason it refuses the document. Records of a kind byte and a length (4 bytes,
// least significant first) before their bytes: one record a block, or one refusal record;
// then an end record, so that an answer cut short is never taken for a shorter document.
struct PdfReaderAnswer {
    DocumentBlocks blocks;
    std::optional<std::string> refusal;

    bool operator==(const PdfReaderAnswer&) const = default;
};

std::string encodePdfReaderAnswer(const PdfReaderAnswer& answer);

// Nothing for bytes that are no such answer: a record of an unknown kind, a length past the
// end, an empty block or one holding a line break, anything after the end record or no end.
std::optional<PdfReaderAnswer> decodePdfReaderAnswer(std::string_view bytes);

// The reader program's exit status when the memory it may take ran out.
inline constexpr int PdfReaderOutOfMemory = 3;

} // namespace platform
