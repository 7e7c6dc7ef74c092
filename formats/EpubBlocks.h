// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <cstddef>
#include <string>

namespace platform {

class ZipPackage;

// A book may list this many content documents in its spine and no more; real books hold a few
// hundred at most.
inline constexpr std::size_t MaxEpubSpineItems = 10'000;

// The blocks of an EPUB book (2 or 3): the package document that META-INF/container.xml names,
// then the content documents of its spine in order, each read as a web page. Items marked
// linear="no" and the navigation document are left out. Raises FileError naming the file and
// the reason for a book without container or package document, a spine item that is missing,
// outside the package or not in the manifest, a spine longer than MaxEpubSpineItems, content
// that inflates past the package limits in all, and a book whose META-INF/encryption.xml
// names a content document (DRM): that text cannot be read. Encrypted fonts do not matter.
DocumentBlocks readEpubBlocks(const ZipPackage& package, const std::string& path);

} // namespace platform
