// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/FileError.h"

#include <cstring>

namespace platform {

namespace {

// Builds the file layer's messages: both constructors put the quoted path into the text given to
// std::runtime_error and also keep path and reason apart, while fromErrno turns an error number
// into the reason.
std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

FileError::FileError(const std::string& path, const std::string& reason)
    : std::runtime_error(quoted(path) + ": " + reason), path_(path), reason_(reason) {}

FileError::FileError(const std::string& action, const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot " + action + " " + quoted(path) + ": " + reason), path_(path),
      reason_(reason) {}

FileError FileError::fromErrno(const std::string& action, const std::string& path, int err) {
    return FileError(action, path, std::strerror(err));
}

} // namespace platform
