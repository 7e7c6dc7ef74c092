/*
 * Looks for the folder in two places, first the environment variable and then the location Qt
 * reports, and throws when neither is an existing folder. A variable that is unset, empty or names
 * no folder is passed over without an error.
 */
#include "RuntimeFolder.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <sys/stat.h>

namespace platform {
namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a folder counts as one.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withoutTrailingSlashes(std::string path) {
    // "/run/user/1000//" becomes "/run/user/1000", but a lone "/" is kept.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

} // namespace

std::string perUserRuntimeFolder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && *xdg != '\0') {
        const std::string folder = withoutTrailingSlashes(xdg);
        if (isFolder(folder)) {
            return folder;
        }
    }
    // Qt creates a private folder (mode 0700) when the session has none.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const std::string folder = withoutTrailingSlashes(QFile::encodeName(location).toStdString());
    if (folder.empty() || !isFolder(folder)) {
        throw std::system_error(ENOENT, std::generic_category(),
                                "No per-user runtime folder (XDG_RUNTIME_DIR)");
    }
    return folder;
}

} // namespace platform
