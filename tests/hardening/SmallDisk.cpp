// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr const char* Filler = "/.filler";

} // namespace

SmallDisk::SmallDisk(std::string mountPoint, std::size_t bytes)
    : mountPoint_(std::move(mountPoint)) {
    if (::geteuid() != 0) {
        skipReason_ = "mounting a small file system needs the superuser";
        return;
    }
    ::mkdir(mountPoint_.c_str(), 0755);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
        0) {
        skipReason_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
}

std::size_t SmallDisk::freeBytes() const {
    struct statvfs fs {};
    if (::statvfs(mountPoint_.c_str(), &fs) != 0) {
        return 0;
    }
    return static_cast<std::size_t>(fs.f_bavail) * fs.f_frsize;
}

bool SmallDisk::fillLeaving(std::size_t bytesLeft) {
    const std::size_t free = freeBytes();
    if (free <= bytesLeft) {
        return true;
    }
    const int fd = ::open((mountPoint_ + Filler).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) {
        return false;
    }
    const std::vector<char> block(free - bytesLeft, 'f');
    const bool written =
        ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
    ::close(fd);
    return written && freeBytes() <= bytesLeft;
}

void SmallDisk::unfill() {
    ::unlink((mountPoint_ + Filler).c_str());
}

bool SmallDisk::turnReadOnly() {
    return ::mount(nullptr, mountPoint_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
