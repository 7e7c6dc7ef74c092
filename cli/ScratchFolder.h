#pragma once

#include <string>

// A private folder (mode 0700) under the system's temporary folder; it goes, with everything in
// it, when the object goes.
class ScratchFolder {
public:
    ScratchFolder(); // raises std::system_error when no folder can be made
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
