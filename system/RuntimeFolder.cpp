// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// Names tried after runtime-<user> when squatted: enough for any accident, few enough to give
// up soon on a deliberate blockade.
constexpr int OtherNames = 16;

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

// The user's cache folder: XDG_CACHE_HOME when it is an absolute path, else .cache in the home
// folder (HOME, or the one the user database names); empty when there is none.
std::string cacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
        return withoutTrailingSlashes(cache);
    }
    std::string home;
    if (const char* h = std::getenv("HOME"); h != nullptr && *h == '/') {
        home = h;
    } else if (const passwd* entry = ::getpwuid(::geteuid());
               entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir == '/') {
        home = entry->pw_dir;
    } else {
        return {};
    }
    return withoutTrailingSlashes(home) + "/.cache";
}

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "localhost";
    }
    std::string host = name;
    host = host.substr(0, host.find('.')); // the short name: socket paths are short
    for (char& c : host) {
        if (c == '/') {
            c = '_';
        }
    }
    return host;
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
    for (int i = 1; i <= OtherNames; ++i) {
        const std::string other = first + "-" + std::to_string(i);
        if (makePrivateFolder(other)) {
            return other;
        }
    }
    throw std::system_error(EEXIST, std::generic_category(),
                            "No private runtime folder can be made at \"" + first + "\"");
}

std::optional<std::string> runtimeFolderInCache(const std::string& cache,
                                                const std::string& hostName, std::size_t room) {
    if (cache.empty() || cache.front() != '/') {
        return std::nullopt;
    }
    const std::string base = withoutTrailingSlashes(cache);
    const std::string folder = base + "/proselyn-" + hostName;
    if (folder.size() + room >= sizeof(sockaddr_un::sun_path)) {
        return std::nullopt;
    }
    if (::mkdir(base.c_str(), 0700) == 0) {
        ::chmod(base.c_str(), 0700);
    }
    // The cache folder may be a link (to a larger disk, say); what it leads to must be ours.
    struct stat st {};
    if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return std::nullopt;
    }
    if (!makePrivateFolder(folder)) {
        return std::nullopt;
    }
    return folder;
}

std::string perUserRuntimeFolder(std::size_t room) {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && *xdg != '\0') {
        const std::string folder = withoutTrailingSlashes(xdg);
        if (isPrivateFolder(folder)) {
            return folder;
        }
    }
    // A name in the shared temporary folder can be taken first by another user, who would so
    // stop every start; the user's own cache folder is out of their reach.
    if (auto folder = runtimeFolderInCache(cacheFolder(), hostName(), room)) {
        return *folder;
    }
    const char* tmp = std::getenv("TMPDIR");
    return runtimeFolderIn(tmp != nullptr && *tmp == '/' ? tmp : "/tmp", userName());
}

} // namespace platform
