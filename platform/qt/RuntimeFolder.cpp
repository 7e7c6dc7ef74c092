#include "RuntimeFolder.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <sys/stat.h>

namespace platform {
namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

} // namespace

std::string PerUserRuntimeFolder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && *xdg != '\0') {
        const std::string folder = WithoutTrailingSlashes(xdg);
        if (IsFolder(folder)) {
            return folder;
        }
    }
    // Qt creates a private folder (mode 0700) when the session has none.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const std::string folder = WithoutTrailingSlashes(QFile::encodeName(location).toStdString());
    if (folder.empty() || !IsFolder(folder)) {
        throw std::system_error(ENOENT, std::generic_category(),
                                "No per-user runtime folder (XDG_RUNTIME_DIR)");
    }
    return folder;
}

} // namespace platform
