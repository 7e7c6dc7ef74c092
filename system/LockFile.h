// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// An exclusive advisory lock (flock) on a file that only this user can open. The kernel drops
// the lock when the process ends, however it ends, so a crashed copy never blocks later starts.
// The file itself stays in place: removing a lock file while others may open it races.
class LockFile {
public:
    // Opens the file (created with mode 0600 when missing) and locks it, trying for at most
    // waitMs milliseconds (0: one try). nullopt when another holder kept it for that long.
    // Raises std::system_error with the operating system's reason when the file cannot be
    // opened or locked, or when it belongs to another user.
    static std::optional<LockFile> acquire(const std::string& path, int waitMs);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    void release() noexcept;
    bool isHeld() const noexcept { return fd_ >= 0; }

private:
    explicit LockFile(int fd) noexcept : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
