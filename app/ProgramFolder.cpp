// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramFolder.h"

#include "formats/DocumentKinds.h"
#include "system/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Whether folder holds a file of a kind the program reads (looked for by name, the first one
// found ends the search).
bool holdsADocument(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // By the extension alone: a hidden file named ".txt" has none.
        if (isDocumentName(it->path().extension().string()) && it->is_regular_file(error)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isFolderWritable(const std::string& folder) {
    if (folder.empty() || ::access(folder.c_str(), W_OK) != 0) {
        return false;
    }
    // access() answers for the permission bits only; a read-only mount or an access-control
    // rule shows only when a file is really made.
    std::string probe = withTrailingSlash(folder) + ".proselyn-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string chooseProgramFolder(const std::string& executableFolder,
                                const std::function<bool(const std::string&)>& isWritable,
                                const std::function<std::string()>& appDataFolder) {
    const std::string folder = withTrailingSlash(executableFolder);
    if (isWritable(folder)) {
        return folder;
    }
    return withTrailingSlash(appDataFolder());
}

std::string appDataFolder() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const std::string folder = toPath(location);
    if (location.isEmpty() || !QDir().mkpath(location)) {
        throw platform::FileError(folder, "Cannot create the application data folder");
    }
    return withTrailingSlash(folder);
}

std::string firstDocumentFolder(const std::string& executableFolder,
                                const std::string& programFolder) {
    const std::string executables = withTrailingSlash(executableFolder);
    if (executables == programFolder) {
        return programFolder;
    }
    const std::string samples = executables + "../share/proselyn/samples";
    std::error_code ignored;
    if (std::filesystem::is_directory(samples, ignored)) {
        return withTrailingSlash(std::filesystem::weakly_canonical(samples, ignored).string());
    }
    // An unpacked copy on read-only media keeps its samples beside the executable.
    if (holdsADocument(executables)) {
        return executables;
    }
    return programFolder;
}

std::string firstDocumentFolder(const std::string& programFolder) {
    return firstDocumentFolder(toPath(QCoreApplication::applicationDirPath()), programFolder);
}

std::string locateProgramFolder() {
    return chooseProgramFolder(toPath(QCoreApplication::applicationDirPath()), &isFolderWritable,
                               &appDataFolder);
}
