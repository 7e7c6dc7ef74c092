#include "app/ProgramFolder.h"

#include "platform/core/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

namespace {

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

bool IsFolderWritable(const std::string& folder) {
    if (folder.empty() || ::access(folder.c_str(), W_OK) != 0) {
        return false;
    }
    // access() answers for the permission bits only; a read-only mount or an access-control
    // rule shows only when a file is really made.
    std::string probe = WithTrailingSlash(folder) + ".proselyn-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string ChooseProgramFolder(const std::string& executableFolder,
                                const std::function<bool(const std::string&)>& isWritable,
                                const std::function<std::string()>& appDataFolder) {
    const std::string folder = WithTrailingSlash(executableFolder);
    if (isWritable(folder)) {
        return folder;
    }
    return WithTrailingSlash(appDataFolder());
}

std::string AppDataFolder() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const std::string folder = ToPath(location);
    if (location.isEmpty() || !QDir().mkpath(location)) {
        throw platform::FileError(folder, "Cannot create the application data folder");
    }
    return WithTrailingSlash(folder);
}

std::string LocateProgramFolder() {
    return ChooseProgramFolder(ToPath(QCoreApplication::applicationDirPath()), &IsFolderWritable,
                               &AppDataFolder);
}
