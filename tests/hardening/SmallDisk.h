// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// A small file system of its own (tmpfs), mounted at a folder for the life of the object, so a
// test can fill it up or turn it read-only. Mounting needs the superuser; elsewhere
// available() is false and skipReason() says why, and the test skips.
class SmallDisk {
public:
    SmallDisk(std::string mountPoint, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool available() const { return mounted_; }
    const std::string& skipReason() const { return skipReason_; }
    const std::string& path() const { return mountPoint_; }

    // Writes a filler file that leaves at most bytesLeft free; returns false when it could
    // not.
    bool fillLeaving(std::size_t bytesLeft);
    // Removes the filler again.
    void unfill();
    std::size_t freeBytes() const;

    // The whole file system turns read-only, for the superuser too.
    bool turnReadOnly();

private:
    std::string mountPoint_;
    bool mounted_ = false;
    std::string skipReason_;
};
