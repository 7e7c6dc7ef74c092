// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"
#include "formats/DocumentKinds.h"

#include <optional>
#include <string>

// From a document file to its text: the one entry point to every reader.

// The document's text as UTF-8, lines ended by LF (every line but perhaps the last of rich text
// and of a web page, which is cut to its body and stripped of its markup); an empty text when
// the document holds no lines; nothing when there
// is nothing at the path. A path that cannot be read raises platform::FileError naming it.
// The text is valid UTF-8 whatever the file holds.
std::optional<std::string> readDocumentText(const std::string& path, std::size_t spareBytes = 0);

// The same, with what the reading found besides: where a NUL ended a plain text or a web page
// (its offset in the file), a rule kept from the first readers of these files; and, when asked
// for, the document's blocks (see DocumentBlocks.h) from the same reading of the file. The
// blocks cost a second look at the text (a web page's a parse of its own), so only a caller
// that measures them asks for them.
struct DocumentRead {
    std::string text;
    std::optional<std::size_t> endedAtNul;
    // Unless asked for, empty: the document's blocks (see DocumentBlocks.h) as
    // blockText(blocks) joins them, the form the standard measurement reads.
    std::string blockText;
};
enum class BlockReading { Skip, Read };
std::optional<DocumentRead> readDocument(const std::string& path, std::size_t spareBytes = 0,
                                         BlockReading blocks = BlockReading::Skip);
