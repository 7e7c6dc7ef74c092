// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ZipPackage.h"

#include "system/FileError.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace platform {

// What the archive reads through: the descriptor, its size when opened, the position the
// last seek set, and a window of the file read ahead, since minizip reads its headers two
// and four bytes at a time. The archive holds its address, so it lives as long as the
// package and never moves.
struct ZipSource {
    explicit ZipSource(FileDescriptor file) noexcept : file(std::move(file)) {}
    FileDescriptor file;
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
    int error = 0; // errno of the last read that failed
    std::array<char, 4096> window;
    std::uint64_t windowStart = 0;
    std::size_t windowBytes = 0;
};

class ZipPackage::Archive {
public:
    Archive(FileDescriptor file, const std::string& path, const std::string& notWhat);

    bool locate(const std::string& name) const;
    void streamPart(const std::string& name, std::uint64_t maxBytes,
                    const std::function<void(std::string_view)>& sink) const;

private:
    struct Close {
        void operator()(void* archive) const { unzClose(archive); }
    };
    void* archive() const { return archive_.get(); }

    ZipSource source_; // first: it owns the descriptor from the start, whatever throws later
    std::string path_;
    std::string notWhat_;
    std::unique_ptr<void, Close> archive_; // last: closed before the descriptor
};

// minizip reads the archive through these, with the package's Source as the opaque pointer and
// as the stream: every read starts where the last seek put it, served by pread, so the package
// never opens the file a second time and never depends on the descriptor's own offset.
struct SourceCalls {
    using Source = ZipSource;

    static Source& of(voidpf opaque) { return *static_cast<Source*>(opaque); }

    // The descriptor is open already; the name minizip passes along is not used.
    static voidpf open(voidpf opaque, const void*, int) { return opaque; }

    // pread at the position, again when a signal cut it short; -1 with the error noted.
    static ssize_t readAt(Source& source, char* out, std::size_t size, std::uint64_t at) {
        for (;;) {
            const ssize_t n = ::pread(source.file.get(), out, size, static_cast<off_t>(at));
            if (n >= 0 || errno != EINTR) {
                if (n < 0) {
                    source.error = errno;
                }
                return n;
            }
        }
    }

    // Small reads are served from the window, refilled where they fall outside it; reads as
    // large as the window (minizip's compressed data) go straight to the file. Nothing is read
    // past the size: a damaged extra field can make minizip read on there some ten thousand
    // times per entry. A short count tells minizip that the archive ends early or could not be
    // read; error() tells which.
    static uLong read(voidpf opaque, voidpf, void* buffer, uLong size) {
        Source& source = of(opaque);
        char* out = static_cast<char*>(buffer);
        uLong done = 0;
        while (done < size && source.offset < source.size) {
            const std::size_t wanted = static_cast<std::size_t>(
                std::min<std::uint64_t>(size - done, source.size - source.offset));
            if (source.offset >= source.windowStart &&
                source.offset < source.windowStart + source.windowBytes) {
                const std::size_t at = source.offset - source.windowStart;
                const std::size_t n = std::min(wanted, source.windowBytes - at);
                std::memcpy(out + done, source.window.data() + at, n);
                done += n;
                source.offset += n;
                continue;
            }
            const bool direct = wanted >= source.window.size();
            const ssize_t n =
                direct ? readAt(source, out + done, wanted, source.offset)
                       : readAt(source, source.window.data(), source.window.size(), source.offset);
            if (n <= 0) {
                break;
            }
            if (direct) {
                done += static_cast<uLong>(n);
                source.offset += static_cast<std::uint64_t>(n);
            } else {
                source.windowStart = source.offset;
                source.windowBytes = static_cast<std::size_t>(n);
            }
        }
        return done;
    }

    static uLong write(voidpf, voidpf, const void*, uLong) { return 0; }

    static ZPOS64_T tell(voidpf opaque, voidpf) { return of(opaque).offset; }

    static long seek(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
        Source& source = of(opaque);
        std::uint64_t base = 0;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
            base = source.offset;
        } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
            base = source.size;
        } else if (origin != ZLIB_FILEFUNC_SEEK_SET) {
            return -1;
        }
        // Offsets from a hostile directory can point anywhere: a position pread cannot take is
        // refused here; one past the end just makes the next read come up short.
        const std::uint64_t target = base + offset;
        if (target > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
            return -1;
        }
        source.offset = target;
        return 0;
    }

    // The Source closes the descriptor when the package goes.
    static int close(voidpf, voidpf) { return 0; }

    static int error(voidpf opaque, voidpf) { return of(opaque).error; }
};

namespace {

constexpr int CaseSensitive = 1;
constexpr std::string_view Damaged = ": damaged or truncated zip package";
constexpr uLong EncryptedFlag = 1; // general-purpose flag bit 0
constexpr uLong Stored = 0;
constexpr uLong Deflated = Z_DEFLATED;

std::string formatBytes(std::uint64_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
}

std::string methodName(uLong method) {
    switch (method) {
    case 9:
        return " (Deflate64)";
    case 12:
        return " (bzip2)";
    case 14:
        return " (LZMA)";
    case 93:
        return " (Zstandard)";
    case 95:
        return " (xz)";
    default:
        return "";
    }
}

// What minizip's and zlib's codes mean to someone whose document could not be read.
std::string describe(int code) {
    switch (code) {
    case UNZ_CRCERROR:
        return "CRC error";
    case UNZ_ERRNO:
        return "the data runs past the end of the file";
    case UNZ_BADZIPFILE:
        return "damaged local header";
    case Z_DATA_ERROR:
        return "invalid compressed data";
    case Z_BUF_ERROR:
        return "the compressed data ends early";
    case Z_MEM_ERROR:
        return "out of memory";
    default:
        return "zip error " + std::to_string(code);
    }
}

// The part opened for reading, closed on every path out. close() gives the CRC verdict, which
// minizip delivers only there, once the whole part has been read.
class OpenPart {
public:
    explicit OpenPart(unzFile archive) : archive_(archive) {}
    OpenPart(const OpenPart&) = delete;
    OpenPart& operator=(const OpenPart&) = delete;
    ~OpenPart() {
        if (archive_ != nullptr) {
            unzCloseCurrentFile(archive_);
        }
    }
    int close() {
        const int result = unzCloseCurrentFile(archive_);
        archive_ = nullptr;
        return result;
    }

private:
    unzFile archive_;
};

} // namespace

ZipPackage::ZipPackage(FileDescriptor file, const std::string& path, const std::string& notWhat)
    : archive_(std::make_unique<Archive>(std::move(file), path, notWhat)) {}

ZipPackage::~ZipPackage() = default;

bool ZipPackage::hasPart(const std::string& name) const {
    return archive_->locate(name);
}

void ZipPackage::streamPart(const std::string& name, std::uint64_t maxBytes,
                            const std::function<void(std::string_view)>& sink) const {
    archive_->streamPart(name, maxBytes, sink);
}

ZipPackage::Archive::Archive(FileDescriptor file, const std::string& path,
                             const std::string& notWhat)
    : source_(std::move(file)), path_(path), notWhat_(notWhat) {
    zlib_filefunc64_def calls{};
    calls.zopen64_file = &SourceCalls::open;
    calls.zread_file = &SourceCalls::read;
    calls.zwrite_file = &SourceCalls::write;
    calls.ztell64_file = &SourceCalls::tell;
    calls.zseek64_file = &SourceCalls::seek;
    calls.zclose_file = &SourceCalls::close;
    calls.zerror_file = &SourceCalls::error;
    calls.opaque = &source_;
    struct stat info {};
    if (::fstat(source_.file.get(), &info) != 0) {
        throw FileError::fromErrno("read", path_, errno);
    }
    source_.size = static_cast<std::uint64_t>(info.st_size);
    archive_.reset(unzOpen2_64(path_.c_str(), &calls));
    if (source_.error != 0) {
        throw FileError::fromErrno("read", path_, source_.error);
    }
    // minizip gives no reason: no end-of-directory record, or one that contradicts itself. It
    // also takes a record at the very start for none at all, and there is where the record of
    // an empty package lies: nothing comes before it.
    if (!archive_) {
        char head[4] = {};
        const bool empty = ::pread(source_.file.get(), head, sizeof head, 0) == sizeof head &&
                           std::memcmp(head, "PK\x05\x06", sizeof head) == 0;
        throw FileError(path_,
                        notWhat_ + std::string(empty ? ": the zip package is empty" : Damaged));
    }
    // Opening went to the first entry already; a directory that lists entries yet cannot
    // give the first one is damaged, not merely without the parts asked for.
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(archive(), &global) != UNZ_OK ||
        (global.number_entry > 0 && unzGoToFirstFile(archive()) != UNZ_OK)) {
        throw FileError(path_, notWhat_ + std::string(Damaged));
    }
}

bool ZipPackage::Archive::locate(const std::string& name) const {
    const int found = unzLocateFile(archive(), name.c_str(), CaseSensitive);
    if (found == UNZ_OK) {
        return true;
    }
    // A name of 256 bytes or more is refused as a parameter: minizip compares no longer names,
    // so no such part can be found.
    if (found == UNZ_END_OF_LIST_OF_FILE || found == UNZ_PARAMERROR) {
        return false;
    }
    // An entry of the directory that cannot be read, on the way to the one asked for.
    if (source_.error != 0) {
        throw FileError::fromErrno("read", path_, source_.error);
    }
    throw FileError(path_, notWhat_ + std::string(Damaged));
}

void ZipPackage::Archive::streamPart(const std::string& name, std::uint64_t maxBytes,
                                     const std::function<void(std::string_view)>& sink) const {
    const std::string where = "part " + name;
    const auto cannotRead = [&](const std::string& reason) {
        if (source_.error != 0) {
            return FileError::fromErrno("read", path_, source_.error);
        }
        return FileError(path_, "cannot read " + where + ": " + reason);
    };
    const auto tooLarge = [&] {
        return FileError(path_, where + " inflates to more than " + formatBytes(maxBytes));
    };
    if (!locate(name)) {
        throw FileError(path_, where + " is missing");
    }
    unz_file_info64 info{};
    const int described =
        unzGetCurrentFileInfo64(archive(), &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (described != UNZ_OK) {
        throw cannotRead(describe(described));
    }
    // The size the archive declares is checked first, before anything is inflated.
    if (info.uncompressed_size > maxBytes) {
        throw tooLarge();
    }
    // Without a password minizip would inflate the encrypted bytes as they are: garbage.
    if ((info.flag & EncryptedFlag) != 0) {
        throw cannotRead("it is encrypted (password-protected)");
    }
    // minizip hands any other method's bytes over still compressed.
    if (info.compression_method != Stored && info.compression_method != Deflated) {
        throw cannotRead("compression method " + std::to_string(info.compression_method) +
                         methodName(info.compression_method) + " is not supported");
    }
    const int opened = unzOpenCurrentFile(archive());
    if (opened != UNZ_OK) {
        throw cannotRead(describe(opened));
    }
    OpenPart part(archive());
    std::array<char, 64 * 1024> buffer;
    std::uint64_t total = 0;
    uLong crc = crc32(0, nullptr, 0);
    for (;;) {
        const int n =
            unzReadCurrentFile(archive(), buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            throw cannotRead(describe(n));
        }
        if (n == 0) {
            break;
        }
        // minizip stops at the declared size, checked above; counting what really arrives
        // keeps the limit from resting on that alone.
        total += static_cast<std::uint64_t>(n);
        if (total > maxBytes) {
            throw tooLarge();
        }
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(n));
        sink(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    const int closed = part.close();
    if (closed != UNZ_OK) {
        throw cannotRead(describe(closed));
    }
    // minizip checks the CRC only when the part reaches its declared size. A stream that ends
    // sooner could be any prefix of the part: it counts once its own CRC checks out, as when
    // only the size in the header is wrong.
    if (total != info.uncompressed_size && crc != info.crc) {
        throw cannotRead(describe(UNZ_CRCERROR));
    }
}

} // namespace platform
