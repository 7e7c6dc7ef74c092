// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "system/FileDescriptor.h"

namespace platform {

struct SourceCalls;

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
    friend struct SourceCalls; // the archive's read, seek and tell, over Source

    // What the archive reads through: the descriptor, its size when opened, the position the
    // last seek set, and a window of the file read ahead, since minizip reads its headers two
    // and four bytes at a time. The archive holds its address, so it lives as long as the
    // package and never moves.
    struct Source {
        explicit Source(FileDescriptor file) noexcept : file(std::move(file)) {}
        FileDescriptor file;
        std::uint64_t size = 0;
        std::uint64_t offset = 0;
        int error = 0; // errno of the last read that failed
        std::array<char, 4096> window;
        std::uint64_t windowStart = 0;
        std::size_t windowBytes = 0;
    };
    struct Close {
        void operator()(void* archive) const;
    };
    void* archive() const { return archive_.get(); }
    bool locate(const std::string& name) const;

    Source source_; // first: it owns the descriptor from the start, whatever throws later
    std::string path_;
    std::string notWhat_;
    std::unique_ptr<void, Close> archive_; // last: closed before the descriptor
};

} // namespace platform
