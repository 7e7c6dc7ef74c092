/*
 * Builds the message of a file error around the quoted path and keeps path and bare reason beside
 * it for callers that word their own.
 */
#include "platform/core/FileError.h"

#include <cstring>

namespace platform {

namespace {

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

FileError::FileError(const std::string& path, const std::string& reason)
    : std::runtime_error(Quoted(path) + ": " + reason), path_(path), reason_(reason) {}

FileError::FileError(const std::string& action, const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot " + action + " " + Quoted(path) + ": " + reason), path_(path),
      reason_(reason) {}

// err is passed in, so a caller must save errno before another call overwrites it.
FileError FileError::fromErrno(const std::string& action, const std::string& path, int err) {
    return FileError(action, path, std::strerror(err));
}

} // namespace platform
