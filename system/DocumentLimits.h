// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace platform {

// The largest file the program reads as a document, in bytes (64 MiB). A long book is a few
// megabytes; a file beyond this is refused before any memory is taken for it, so that positions
// and counts kept in 32-bit integers further on never come near their limit. Readers of packed
// formats tie their decompression limit to it.
inline constexpr std::int64_t MaxDocumentFileBytes = 64 * 1024 * 1024;

} // namespace platform
