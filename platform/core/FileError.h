#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The file layer's error: its message names the file and says why the operation failed,
// e.g. "Cannot open file \"/home/x/a.txt\": Permission denied".
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason);
    // Builds the reason from errno (strerror).
    static FileError fromErrno(const std::string& action, const std::string& path, int err);

    const std::string& path() const noexcept { return path_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

} // namespace platform
