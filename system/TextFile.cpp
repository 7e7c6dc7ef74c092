// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TextFile.h"

#include "system/DocumentLimits.h"
#include "system/Encoding.h"
#include "system/FileDescriptor.h"
#include "system/FileError.h"
#include "system/TemporaryFiles.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view CrLf = "\r\n";

// The working copy holds a document with CR LF line ends: a document of lone LFs comes out up
// to twice its size, and the copy must still read back.
constexpr std::int64_t MaxWorkingFileBytes = 2 * MaxDocumentFileBytes + 2;

// A failed system call inside the replace steps; turned into a FileError naming the target.
struct SystemFailure {
    int err;
};

// The text up to its first NUL: nothing behind a NUL counts.
std::string_view upToNul(std::string_view text) {
    if (text.empty()) {
        return text; // an empty view may carry a null data pointer, which memchr must not see
    }
    const void* nul = std::memchr(text.data(), '\0', text.size());
    if (nul != nullptr) {
        text = text.substr(0, static_cast<const char*>(nul) - text.data());
    }
    return text;
}

// Calls f(line) for every line of text, cut by the program's rule.
template <typename F> void forEachLine(std::string_view text, F&& f) {
    text = upToNul(text);
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        f(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < n) {
        f(text.substr(start));
    }
}

void writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw SystemFailure{errno};
        }
        if (n == 0) {
            throw SystemFailure{ENOSPC};
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Creates the temporary beside target, named by temporaryPrefixFor. Created with mode 0666
// so the kernel applies the user's umask (and a folder's default ACL) as to any new file;
// O_EXCL | O_NOFOLLOW: a name planted meanwhile, link or not, is never written through.
int createTemporary(const std::string& folder, const std::string& name, std::string& temp) {
    static constexpr std::string_view chars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + temporaryPrefixFor(name);
        for (std::size_t i = 0; i < temporarySuffixLength; ++i) {
            temp += chars[random() % chars.size()];
        }
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Writes content to a temporary file beside target, then renames it over target (over a
// symbolic link named target too: the link goes, the file it pointed at is never touched); throws
// the errno of the first failure, after removing the temporary.
void replaceFile(const std::string& target, std::string_view content, WriteMode writeMode) {
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp;
    FileDescriptor fd(createTemporary(folder, name, temp));
    if (fd.get() < 0) {
        throw SystemFailure{errno};
    }
    try {
        // A file being replaced keeps its mode; a link is replaced itself, not its file, so it
        // has none to keep and the new file gets the umask's.
        struct stat st {};
        if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::fchmod(fd.get(), st.st_mode & 07777) != 0) {
            throw SystemFailure{errno};
        }
        writeAll(fd.get(), content);
        if (writeMode == WriteMode::Durable && ::fsync(fd.get()) != 0) {
            throw SystemFailure{errno};
        }
        if (fd.close() != 0) {
            throw SystemFailure{errno};
        }
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            throw SystemFailure{errno};
        }
    } catch (const SystemFailure&) {
        ::unlink(temp.c_str());
        throw;
    }
    if (writeMode == WriteMode::Scratch) {
        return;
    }
    // Make the rename itself durable; failing here loses nothing, the file is in place.
    FileDescriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

} // namespace

FileError fileTooLarge(const std::string& path, std::int64_t size, std::int64_t maxBytes) {
    return FileError("read", path,
                     "the file holds " + std::to_string(size) + " bytes, more than the " +
                         std::to_string(maxBytes) + " bytes a document may have");
}

Lines splitLines(std::string_view text) {
    Lines lines;
    text = upToNul(text);
    std::size_t breaks = 0;
    for (const char c : text) {
        breaks += (c == '\n' || c == '\r') ? 1 : 0; // an upper bound: CR LF counts twice
    }
    lines.reserve(breaks + 1);
    forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string joinLines(const Lines& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + CrLf.size();
    }
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += CrLf;
    }
    return out;
}

std::string normalizeLineEnds(std::string_view text) {
    text = upToNul(text);
    std::string out;
    out.reserve(text.size() + text.size() / 32 + 2);
    forEachLine(text, [&](std::string_view line) {
        out += line;
        out += CrLf;
    });
    return out;
}

namespace {

// Whether any byte of word is b.
constexpr bool hasByte(std::uint64_t word, unsigned char b) {
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highBits = 0x8080808080808080U;
    const std::uint64_t x = word ^ (ones * b);
    return ((x - ones) & ~x & highBits) != 0;
}

// Whether every line break of text is CR LF already and no NUL cuts it short: the last line
// may still lack its end. Eight bytes with no CR, LF or NUL among them are passed over at
// once: this runs over every plain-text document, twice.
bool breaksAreCrLf(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (n - i >= sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            if (!hasByte(word, '\r') && !hasByte(word, '\n') && !hasByte(word, '\0')) {
                i += sizeof word;
                continue;
            }
        }
        const char c = text[i];
        if (c == '\0' || c == '\n') {
            return false;
        }
        if (c == '\r') {
            if (i + 1 == n || text[i + 1] != '\n') {
                return false;
            }
            ++i;
        }
        ++i;
    }
    return true;
}

} // namespace

bool hasNormalizedLineEnds(std::string_view text) {
    return text.empty() || (text.ends_with(CrLf) && breaksAreCrLf(text));
}

std::string normalizeLineEnds(std::string&& text) {
    if (breaksAreCrLf(text)) {
        // Only the last line's end can be missing: added in place, the text is not copied.
        if (!text.empty() && !text.ends_with(CrLf)) {
            text += CrLf;
        }
        return std::move(text);
    }
    return normalizeLineEnds(std::string_view(text));
}

std::string lfLineEnds(std::string&& text, LastLine last) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::size_t out = 0;
    while (i < n) {
        // The bytes up to the next CR or NUL stay as they are: passed over eight at a time
        // and moved down in one piece, so that a text of LF lines is not copied at all and one
        // of CR LF lines costs a move per line.
        std::size_t clean = i;
        while (n - clean >= sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + clean, sizeof word);
            if (hasByte(word, '\r') || hasByte(word, '\0')) {
                break;
            }
            clean += sizeof word;
        }
        while (clean < n && text[clean] != '\r' && text[clean] != '\0') {
            ++clean;
        }
        if (out != i) {
            std::memmove(text.data() + out, text.data() + i, clean - i);
        }
        out += clean - i;
        i = clean;
        if (i == n || text[i] == '\0') {
            break;
        }
        text[out++] = '\n'; // the CR, and the LF behind it if there is one
        i += i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
    }
    text.resize(out);
    if (last == LastLine::Ended && !text.empty() && text.back() != '\n') {
        text += '\n';
    }
    return std::move(text);
}

std::string workingCopyBytes(std::string_view utf8) {
    return normalizeLineEnds(std::string_view(utf8ToCp1252(utf8)));
}

namespace {

// Gives a fresh buffer its memory pages in one call instead of one fault per page as it is
// first written: a large document's buffer has hundreds of pages, and on a virtual machine
// each fault costs far more than filling the page. Kernels before 5.14 refuse the call, and
// the pages come one fault at a time as before.
void prefault(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t worthIt = 256 * 1024;
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(pageSize - 1);
    if (to > from && to - from >= worthIt) {
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)size;
#endif
}

// Reads a regular file whole, refusing it before any memory is taken when it holds more than
// maxBytes (and while reading, should it grow past that after the size was checked).
std::string readFileBytesUpTo(const std::string& path, std::int64_t maxBytes,
                              std::size_t spareBytes) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        throw FileError::fromErrno("open", path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        throw FileError::fromErrno("read", path, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        throw FileError::fromErrno("read", path, EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        throw FileError("read", path, "not a regular file");
    }
    if (st.st_size > maxBytes) {
        throw fileTooLarge(path, st.st_size, maxBytes);
    }
    std::string bytes;
    // One byte more than the file holds, so the read that finds the end needs no larger buffer.
    bytes.reserve(static_cast<std::size_t>(st.st_size) + 1 + spareBytes);
    prefault(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            // The file may have grown since fstat; keep reading until the end or the limit.
            if (static_cast<std::int64_t>(have) > maxBytes) {
                throw fileTooLarge(path, static_cast<std::int64_t>(have), maxBytes);
            }
            bytes.resize(have + 65536);
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError::fromErrno("read", path, errno);
        }
        if (n == 0) {
            break;
        }
        have += static_cast<std::size_t>(n);
    }
    if (static_cast<std::int64_t>(have) > maxBytes) {
        throw fileTooLarge(path, static_cast<std::int64_t>(have), maxBytes);
    }
    bytes.resize(have);
    return bytes;
}

} // namespace

std::string readFileBytes(const std::string& path, std::size_t spareBytes) {
    return readFileBytesUpTo(path, MaxDocumentFileBytes, spareBytes);
}

Lines readLines(const std::string& path) {
    return splitLines(readFileBytesUpTo(path, MaxWorkingFileBytes, 0));
}

Lines readDocumentLines(const std::string& path) {
    return splitLines(decodeDocumentBytes(readFileBytes(path)));
}

void writeText(const std::string& path, std::string_view text, WriteMode mode) {
    std::string normalized;
    if (!hasNormalizedLineEnds(text)) {
        normalized = normalizeLineEnds(text);
        text = normalized;
    }
    try {
        replaceFile(path, text, mode);
    } catch (const SystemFailure& failure) {
        throw FileError::fromErrno("write", path, failure.err);
    }
}

void writeBytes(const std::string& path, std::string_view bytes) {
    try {
        replaceFile(path, bytes, WriteMode::Durable);
    } catch (const SystemFailure& failure) {
        throw FileError::fromErrno("write", path, failure.err);
    }
}

void writeLines(const std::string& path, const Lines& lines) {
    try {
        replaceFile(path, joinLines(lines), WriteMode::Durable);
    } catch (const SystemFailure& failure) {
        throw FileError::fromErrno("write", path, failure.err);
    }
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void deleteFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw FileError::fromErrno("delete", path, errno);
    }
}

} // namespace platform
