// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

// A private folder for the targets that go through real files, made once per fuzzing process
// and removed when it ends.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "proselyn-fuzz-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("proselyn fuzz: cannot create a scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // The folder, ending in "/".
    std::string folder() const { return path_.string() + "/"; }

    // Writes bytes as they stand, without the program's own writer: the input is what lands on
    // disk, whatever its line ends or NUL bytes. Aborts on a write failure, which is the
    // machine's fault, not a finding.
    void put(const std::string& path, std::string_view bytes) const {
        // A fresh file rather than a truncated one: some file systems flush a file that is
        // truncated and written again, which would make every run wait for the disk.
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            std::perror("proselyn fuzz: cannot write a scratch file");
            std::abort();
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) {
                std::perror("proselyn fuzz: cannot write a scratch file");
                std::abort();
            }
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

private:
    std::filesystem::path path_;
};

// Splits one fuzz input into the arguments of a call: a few leading bytes choose options, the
// rest is the document. Running out of bytes gives zeros and empty texts, never an error.
class InputSplitter {
public:
    InputSplitter(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t byte() {
        if (rest_.empty()) {
            return 0;
        }
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

    // The bytes up to the first separator (which is dropped) or maxLength bytes, if sooner.
    std::string until(char separator, std::size_t maxLength) {
        const std::size_t end = std::min(rest_.find(separator), std::min(maxLength, rest_.size()));
        std::string taken(rest_.substr(0, end));
        rest_.remove_prefix(end < rest_.size() && rest_[end] == separator ? end + 1 : end);
        return taken;
    }

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

// A broken property stops the fuzzer (which saves the input); when the regular tests replay
// the saved inputs it is an exception, so that the test names the input and goes on.
[[noreturn]] inline void propertyBroken(const char* file, int line, const char* condition) {
#ifdef PROSELYN_FUZZ_REPLAY
    throw std::logic_error(std::string(file) + ":" + std::to_string(line) +
                           ": property does not hold: " + condition);
#else
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    std::abort();
#endif
}

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            propertyBroken(__FILE__, __LINE__, #condition);                                        \
        }                                                                                          \
    } while (false)
