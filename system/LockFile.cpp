// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/LockFile.h"

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

[[noreturn]] void RaiseErrno(int err, const std::string& what) {
    throw std::system_error(err, std::generic_category(), what);
}

// true: locked; false: someone else holds it.
bool tryLock(int fd, const std::string& path) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno == EWOULDBLOCK) {
            return false;
        }
        if (errno != EINTR) {
            RaiseErrno(errno, "Cannot lock \"" + path + "\"");
        }
    }
}

} // namespace

std::optional<LockFile> LockFile::acquire(const std::string& path, int waitMs) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        RaiseErrno(errno, "Cannot open \"" + path + "\"");
    }
    LockFile file(fd); // closes the descriptor on every way out below
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        RaiseErrno(errno, "Cannot open \"" + path + "\"");
    }
    if (st.st_uid != ::geteuid() || !S_ISREG(st.st_mode)) {
        RaiseErrno(EACCES, "Cannot open \"" + path + "\"");
    }

    // flock has no time-out of its own; short polls keep the wait bounded without signals.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (tryLock(fd, path)) {
            return std::optional<LockFile>(std::move(file));
        }
        if (Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

LockFile::LockFile(LockFile&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

LockFile::~LockFile() {
    release();
}

void LockFile::release() noexcept {
    if (fd_ >= 0) {
        ::close(fd_); // closing the last descriptor drops the lock
        fd_ = -1;
    }
}

} // namespace platform
