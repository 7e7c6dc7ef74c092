// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "system/FileDescriptor.h"

namespace platform {

// A zip package opened read-only over a file descriptor that it takes over. Every failure
// raises FileError naming the package file; notWhat ("not a Word document (.docx)") leads the
// reason when the bytes are no zip package at all.
class ZipPackage {
public:
    ZipPackage(FileDescriptor file, const std::string& path, const std::string& notWhat);
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;
    ~ZipPackage();

    bool hasPart(const std::string& name) const;

    // Inflates the part in chunks and hands each to sink; the part is never held whole.
    // A part that declares more than maxBytes is refused before anything is inflated, and the
    // bytes really inflated are counted too, so a decompression bomb costs at most maxBytes of
    // inflating and no memory. Encrypted parts and compression methods other than stored and
    // deflated are refused; a part is only taken once its CRC checks out.
    void streamPart(const std::string& name, std::uint64_t maxBytes,
                    const std::function<void(std::string_view)>& sink) const;

private:
    // The archive and the file it reads, minizip's alone to see.
    class Archive;
    std::unique_ptr<Archive> archive_;
};

} // namespace platform
