// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <string>

class QFileSystemWatcher;
class QTimer;

// Watches the document the window shows and says when it has changed on disk. A word processor
// often saves by writing a new file and renaming it over the old one, which ends a watch on the
// file itself; the folder is watched too, and the file watched again after each change. A burst
// of changes (a save is several steps) is said once, after a short quiet time, and only when the
// file differs from what it was when last said or watched: writes to other files of the folder
// (the working copy may lie there) go by unsaid.
class DocumentWatch : public QObject {
    Q_OBJECT

public:
    explicit DocumentWatch(QObject* parent = nullptr);

    // The document to watch from now on (the file system's bytes); empty watches nothing.
    void watch(const std::string& path);

signals:
    void changed();

private:
    // What tells one version of the file from another.
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0; // nanoseconds of the file clock

        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const std::string& path);

    void watchPaths();
    void settle();

    QFileSystemWatcher* watcher_;
    QTimer* quiet_;
    std::string path_;
    Stamp stamp_;
};
