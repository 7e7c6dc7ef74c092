#include "system/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Names tried after runtime-<user> when squatted: enough for any accident, few enough to give
// up soon on a deliberate blockade.
constexpr int kOtherNames = 16;

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string userName() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name) {
        return entry->pw_name;
    }
    return std::to_string(::geteuid());
}

// Makes path a private folder of ours if nothing is there; true when it is one afterwards.
bool makePrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) {
        // The umask may have taken bits away; the folder is ours, so put them back.
        ::chmod(path.c_str(), 0700);
    }
    return isPrivateFolder(path);
}

} // namespace

bool isPrivateFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

std::string runtimeFolderIn(const std::string& base, const std::string& userName) {
    const std::string first = withoutTrailingSlashes(base) + "/runtime-" + userName;
    if (makePrivateFolder(first)) {
        return first;
    }
    for (int i = 1; i <= kOtherNames; ++i) {
        const std::string other = first + "-" + std::to_string(i);
        if (makePrivateFolder(other)) {
            return other;
        }
    }
    throw std::system_error(EEXIST, std::generic_category(),
                            "No private runtime folder can be made at \"" + first + "\"");
}

std::string perUserRuntimeFolder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && *xdg != '\0') {
        const std::string folder = withoutTrailingSlashes(xdg);
        if (isPrivateFolder(folder)) {
            return folder;
        }
    }
    const char* tmp = std::getenv("TMPDIR");
    return runtimeFolderIn(tmp != nullptr && *tmp == '/' ? tmp : "/tmp", userName());
}

} // namespace platform
