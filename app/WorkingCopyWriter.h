// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Writes the working copy (the text of the document on display, kept for other programs to
// read) on a thread of its own, so that the figures never wait for megabytes to reach the disk.
// The writes land in the order they were asked for, one asked for while another still waits
// for its turn takes its place, and each replaces the file whole: the file holds one whole
// document's text at any time, that of the latest write once it has ended.
class WorkingCopyWriter : public QObject {
public:
    // How a write ended, told on the owner's thread: empty, or the error that names the file.
    using Done = std::function<void(const std::string& error)>;

    explicit WorkingCopyWriter(QObject* parent = nullptr);
    ~WorkingCopyWriter() override;

    // Writes text in the working copy's form to path; done follows once the write has ended,
    // unless it is dropped before it begins (by a newer write or by finish).
    void write(std::string path, std::shared_ptr<const std::string> text, Done done);
    // Whether the latest write asked for has not ended yet.
    bool busy() const { return ended_ < asked_; }
    // Waits for the write under way and drops any that waits: afterwards nothing writes the
    // file, which the owner can then remove for good.
    void finish();

private:
    QThreadPool pool_;        // of one thread, which takes the writes in turn
    std::uint64_t asked_ = 0; // the number of the latest write asked for
    std::uint64_t ended_ = 0; // the number of the latest write that ended
};
