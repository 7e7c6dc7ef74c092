// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The per-user runtime folder, without a trailing "/". Sockets and lock files of the program
// live there, out of other users' reach, and room bytes after its path ("/" and a file name)
// still make a local socket address. In this order:
//  - XDG_RUNTIME_DIR, when it is a folder of this user with mode 0700;
//  - runtimeFolderInCache(the user's cache folder, this machine's name): no other user can
//    take that name first;
//  - runtimeFolderIn(TMPDIR or /tmp, the user's name), for a cache folder that will not do.
// Raises std::system_error when there is none.
std::string perUserRuntimeFolder(std::size_t room);

// True when path is a folder (not a link) owned by this user, with mode 0700.
bool isPrivateFolder(const std::string& path);

// A private folder of this user in base: base/runtime-<user>, made 0700 when missing. When that
// name is taken by something unsound (another user's folder, a wider mode, a link, a file),
// the next of runtime-<user>-1, -2, ... is used, so later starts of the same user find the same
// folder. Raises std::system_error when none can be had.
std::string runtimeFolderIn(const std::string& base, const std::string& userName);

// cache/proselyn-<host>, made 0700 when missing (and cache itself, 0700, when it is missing but
// its parent is there), when cache is an absolute path to a folder of this user that neither
// group nor others can write (so nobody else can put anything in the folder's place) and the
// folder's path leaves room bytes for a socket address. The machine's name keeps apart the
// copies on machines that share a home folder. Nothing when any of that fails.
std::optional<std::string> runtimeFolderInCache(const std::string& cache,
                                                const std::string& hostName, std::size_t room);

} // namespace platform
