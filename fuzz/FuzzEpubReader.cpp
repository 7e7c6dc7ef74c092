// SPDX-License-Identifier: GPL-3.0-or-later
// The EPUB reader over any bytes, through a real file: damaged archives, containers and package
// documents that lie, spines that name what is missing or lies outside, content of any kind.
// Whatever comes in, the answer is the book's text in the program's line form or a FileError.
#include "FuzzPackageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzPackageReader(data, size, "book.epub", platform::PackageKind::Epub);
}
