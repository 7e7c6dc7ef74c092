// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The file layer's error: its message names the file and says why the operation failed,
// e.g. "Cannot open \"/home/x/a.txt\": Permission denied" (the action form) or
// "\"/home/x/a.txt\": not a regular file" (path and reason only). path() and reason() give
// the two parts on their own, for callers that compose their own line.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason);
    // "Cannot <action> \"<path>\": <reason>"; action is a verb such as "open", "read", "write".
    FileError(const std::string& action, const std::string& path, const std::string& reason);
    // Builds the reason from errno (strerror).
    static FileError fromErrno(const std::string& action, const std::string& path, int err);

    const std::string& path() const noexcept { return path_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

} // namespace platform
