#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace platform {

// A zip package opened read-only over a file descriptor that it takes over. Every failure
// raises FileError naming the package file; notWhat ("not a Word document (.docx)") leads the
// reason when the bytes are no zip package at all.
class ZipPackage {
public:
    ZipPackage(int fd, const std::string& path, const std::string& notWhat);

    bool hasPart(const std::string& name) const;

    // Inflates the part in chunks and hands each to sink; the part is never held whole.
    // A part that inflates beyond maxBytes is refused as soon as it passes the limit, so a
    // decompression bomb costs at most maxBytes of inflating and no memory.
    void streamPart(const std::string& name, std::uint64_t maxBytes,
                    const std::function<void(std::string_view)>& sink) const;

private:
    struct Discard {
        void operator()(zip* archive) const;
    };
    std::string path_;
    std::unique_ptr<zip, Discard> archive_;
};

} // namespace platform
