// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DocumentWatch.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace {

// Long enough to take in the steps of one save, short enough that the figures follow within a
// second.
constexpr std::chrono::milliseconds QuietTime{250};

QString asQtPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

DocumentWatch::DocumentWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), quiet_(new QTimer(this)) {
    quiet_->setSingleShot(true);
    quiet_->setInterval(QuietTime);
    // Starting a running timer begins its wait again, so events at 0, 100 and 200 ms lead to one
    // settle() at about 450 ms.
    connect(watcher_, &QFileSystemWatcher::fileChanged, quiet_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, quiet_, qOverload<>(&QTimer::start));
    connect(quiet_, &QTimer::timeout, this, &DocumentWatch::settle);
}

void DocumentWatch::watch(const std::string& path) {
    // A wait begun for the former document is dropped; the stamp taken below is what settle()
    // compares with.
    quiet_->stop();
    path_ = path;
    stamp_ = stampOf(path);
    watchPaths();
}

DocumentWatch::Stamp DocumentWatch::stampOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file(path);
    // With the error-code overloads a missing or unreadable file yields the empty stamp instead of
    // an exception, so deletion and reappearance both count as differences.
    if (path.empty() || !std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) {
        return {};
    }
    return {
        true, size,
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

void DocumentWatch::watchPaths() {
    if (const QStringList watched = watcher_->files() + watcher_->directories();
        !watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    if (path_.empty()) {
        return;
    }
    const std::filesystem::path file(path_);
    // A bare file name has no parent path, so the current folder is watched for it.
    QStringList paths{asQtPath(file.parent_path().empty() ? "." : file.parent_path())};
    // An absent file cannot be watched itself; the folder's watch reports when it appears.
    if (stamp_.exists) {
        paths.append(asQtPath(file));
    }
    watcher_->addPaths(paths);
}

void DocumentWatch::settle() {
    const Stamp now = stampOf(path_);
    const bool differs = now != stamp_;
    // Stored before watchPaths(), which reads stamp_.exists, and before the signal, so a slot that
    // calls watch() does not have its new stamp overwritten.
    stamp_ = now;
    // A rename over the file ended the watch on it: it is watched again as it is now.
    watchPaths();
    if (differs) {
        emit changed();
    }
}
