/*
 * Ties a temporary folder to an object's life: mkdtemp fills in the X's and creates the folder,
 * path_ keeps the finished name, and the destructor deletes by it.
 */
#include "cli/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "proselyn-scan-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot make a temporary folder in " +
                                    std::filesystem::temp_directory_path().string());
    }
    path_ = std::move(pattern);
}

ScratchFolder::~ScratchFolder() {
    // With an error_code a failed removal is not thrown; an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
