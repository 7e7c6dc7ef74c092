#pragma once

#include <string>

namespace platform {

// The per-user runtime folder, without a trailing "/". Sockets and lock files of the program
// live there, out of other users' reach. XDG_RUNTIME_DIR when it is a folder of this user with
// mode 0700, else runtimeFolderIn(TMPDIR or /tmp, the user's name). Raises std::system_error
// when there is none.
std::string perUserRuntimeFolder();

// True when path is a folder (not a link) owned by this user, with mode 0700.
bool isPrivateFolder(const std::string& path);

// A private folder of this user in base: base/runtime-<user>, made 0700 when missing. When that
// name is taken by something unsound (another user's folder, a wider mode, a link, a file),
// the next of runtime-<user>-1, -2, ... is used, so later starts of the same user find the same
// folder. Raises std::system_error when none can be had.
std::string runtimeFolderIn(const std::string& base, const std::string& userName);

} // namespace platform
