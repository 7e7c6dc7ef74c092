// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorkingCopyWriter.h"

#include "system/TextFile.h"

#include <algorithm>
#include <exception>
#include <utility>

WorkingCopyWriter::WorkingCopyWriter(QObject* parent) : QObject(parent) {
    pool_.setMaxThreadCount(1);
    pool_.setExpiryTimeout(-1); // ready for the next document at once
}

WorkingCopyWriter::~WorkingCopyWriter() {
    finish();
}

void WorkingCopyWriter::write(std::string path, std::shared_ptr<const std::string> text,
                              Done done) {
    const std::uint64_t number = ++asked_;
    pool_.clear(); // a write that has not begun is of no more use
    pool_.start([this, number, path = std::move(path), text = std::move(text),
                 done = std::move(done)]() mutable {
        std::string error;
        try {
            // A scratch file: rewritten at every document, it is not worth a wait for the disk.
            platform::writeText(path, platform::workingCopyBytes(*text),
                                platform::WriteMode::Scratch);
        } catch (const std::exception& failure) {
            error = failure.what();
        } catch (...) {
            error = "Cannot write \"" + path + "\".";
        }
        text.reset(); // the last holder of a document shown no more frees it here
        QMetaObject::invokeMethod(
            this,
            [this, number, error = std::move(error), done = std::move(done)] {
                ended_ = std::max(ended_, number);
                done(error);
            },
            Qt::QueuedConnection);
    });
}

void WorkingCopyWriter::finish() {
    pool_.clear();
    pool_.waitForDone();
    ended_ = asked_;
}
