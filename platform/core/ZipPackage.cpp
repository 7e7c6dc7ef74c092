/*
 * Opens a zip package through libzip and hands out its parts in chunks. The constructor turns a
 * descriptor into an archive handle that the object owns; hasPart and streamPart then look parts
 * up by name in that handle. Failures to open or read become FileError with the package's path,
 * libzip's own text serving as the reason where it tells more.
 */
#include "platform/core/ZipPackage.h"

#include "platform/core/FileError.h"

#include <zip.h>

#include <unistd.h>

#include <array>

namespace platform {

namespace {

std::string libzipMessage(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string first, because zip_error_fini may free the text.
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string formatBytes(std::uint64_t bytes) {
    // Whole mebibytes, rounded down: 1572864 bytes read as "1 MiB".
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
}

} // namespace

void ZipPackage::Discard::operator()(zip* archive) const {
    // Discard, never close: closing would write back any change, and a reader has none.
    zip_discard(archive);
}

// Takes over fd in either outcome: the archive holds it after success, and it is closed here after
// failure, so the caller must not close it.
ZipPackage::ZipPackage(int fd, const std::string& path, const std::string& notWhat) : path_(path) {
    int code = 0;
    zip_t* archive = zip_fdopen(fd, 0, &code);
    if (archive == nullptr) {
        ::close(fd); // zip_fdopen keeps the descriptor only when it succeeds
        const std::string reason = code == ZIP_ER_NOZIP
                                       ? "damaged or truncated zip package"
                                       : "damaged zip package (" + libzipMessage(code) + ")";
        throw FileError(path, notWhat + ": " + reason);
    }
    archive_.reset(archive);
}

bool ZipPackage::hasPart(const std::string& name) const {
    // The lookup gives an index, and 0 is a valid one; only a negative result means absent.
    return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

void ZipPackage::streamPart(const std::string& name, std::uint64_t maxBytes,
                            const std::function<void(std::string_view)>& sink) const {
    const std::string where = "part " + name;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_.get(), name.c_str(), 0, &stat) != 0) {
        throw FileError(path_, where + " is missing");
    }
    // The size the archive declares is checked first (cheap), and the bytes really inflated
    // are counted as well, since a hostile archive can declare anything.
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > maxBytes) {
        throw FileError(path_, where + " inflates to more than " + formatBytes(maxBytes));
    }
    // Closes the part on every way out, an exception thrown by sink included.
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive_.get(), name.c_str(), 0));
    if (!file) {
        throw FileError(path_, "cannot read " + where + ": " + zip_strerror(archive_.get()));
    }
    std::array<char, 64 * 1024> buffer;
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
        if (n < 0) {
            throw FileError(path_, "cannot read " + where + ": " + zip_file_strerror(file.get()));
        }
        if (n == 0) {
            break;
        }
        total += static_cast<std::uint64_t>(n);
        // Checked before the chunk is handed on, so sink never gets more than maxBytes in total,
        // though it may hold earlier chunks when this throws.
        if (total > maxBytes) {
            throw FileError(path_, where + " inflates to more than " + formatBytes(maxBytes));
        }
        // The view points into buffer, which the next read overwrites; sink must copy what it
        // keeps.
        sink(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
}

} // namespace platform
