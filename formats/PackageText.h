// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"
#include "system/DocumentLimits.h"

#include <cstdint>
#include <string>

namespace platform {

enum class PackageKind { WordDocument, OpenDocumentText, Epub };

// The limits a package is read within. The file itself may be as large as any document; an
// XML part inside it may inflate to four times that (markup outweighs text several times over)
// and is refused as soon as it passes; the extracted text may be as large as a document file.
inline constexpr std::uint64_t MaxPackagePartBytes = 4 * MaxDocumentFileBytes;
inline constexpr std::uint64_t MaxPackageTextBytes = MaxDocumentFileBytes;

// The body text of a .docx, .odt or .epub file (see EpubBlocks.h) as UTF-8 lines, each followed
// by LF (the same form as a plain-text document's text). Raises FileError naming the file and
// saying what it is not, for anything that is not such a package: plain text, a
// zip of something else, a password-protected (compound) file, a damaged or truncated
// archive, a part that fails its CRC or passes the limits, XML that is not well formed, that
// declares a document type or entities, or that nests elements deeper than MaxElementDepth.
// When blocks is given, it also gets the document's blocks, from the same reading.
std::string readPackageText(const std::string& path, PackageKind kind,
                            DocumentBlocks* blocks = nullptr);

} // namespace platform
