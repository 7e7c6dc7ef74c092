// SPDX-License-Identifier: GPL-3.0-or-later
// The docx reader over any bytes, through a real file: damaged and truncated archives, parts
// with lying sizes or checksums, XML that is cut off, declares entities or nests without end.
// Whatever comes in, the answer is a Word document's text in the program's line form or a
// FileError.
#include "FuzzPackageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzPackageReader(data, size, "document.docx", platform::PackageKind::WordDocument);
}
