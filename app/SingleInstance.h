// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/HandOverMessage.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One copy of the program at a time. A later start hands the path it was given (or none) to
// the running copy, which emits handOverReceived, and ends.
//
// The guard's files, all in the per-user runtime folder:
//  - "<name>.lock": held (flock) by the running copy for as long as it runs; the kernel drops
//    it when the process dies, so a crash never blocks later starts;
//  - "<name>.handover.lock": the right to decide, held by the first copy until it listens and
//    by a later start while it hands over, so later starts take turns;
//  - "<name>.socket": the hand-over socket (owner-only, peers checked by credentials).

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);
    // Stops receiving hand-overs and frees the lock.
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // The guard. main() calls it right after constructing the QApplication (the running copy's
    // socket needs the application's event loop; the later start's side needs none) and before
    // creating any window. nullopt: this process goes on (as the running copy, or as an
    // independent copy when the running copy refused the hand-over). Otherwise main() returns
    // the value at once: 0 after a hand-over, non-zero after a failure whose reason went to
    // stderr (among them no turn to hand over within 5 seconds, and no answer from the running
    // copy within 10). Calling it again in the running copy changes nothing.
    std::optional<int> start(int argc, char** argv);

    // Whether this copy receives hand-overs (it is the running copy).
    bool isRunningCopy() const;

    // Why start() failed, with the system's error code and text; empty when it did not.
    const std::string& failure() const { return failure_; }

    // Handles one received hand-over: emits handOverReceived and answers 1. A hand-over of
    // another version, or one whose path holds a zero byte, is refused with a note on the
    // standard error and answered 0; the later start then goes on as a copy of its own.
    std::int32_t receiveHandOver(const platform::HandOver& handOver);

signals:
    // A later start handed over the path to open (empty: none, only come to the front).
    void handOverReceived(const std::string& path);

private:
    struct Guard;
    std::unique_ptr<Guard> guard_;
    std::string failure_;
};

// What a later start with these arguments (program path first) hands over: the path argument
// (pathArgument), made absolute when it names something from this folder, so that the running
// copy, which has a current folder of its own, finds it; no path when there is none.
platform::HandOver handOverOf(const std::vector<std::string>& args);

// The three files of the guard for this user in runtimeFolder.
struct GuardPaths {
    std::string instanceLock;
    std::string handOverLock;
    std::string socket;
};
GuardPaths guardPathsIn(const std::string& runtimeFolder);
