// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/DocumentComparison.h"
#include "analysis/ParallelRun.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

// Compares documents on worker threads (a ParallelRun): each worker takes the next document not
// yet taken, measures it and hands the row to onFinished (on that worker's thread) as soon as
// it is done. Nothing is written. Cancelling or destroying the run returns at once.
class ComparisonRun {
public:
    using FinishedFn = std::function<void(std::size_t index, ComparisonRow row)>;
    // How a document is measured: compareDocument, or a stand-in of a test.
    using MeasureFn = std::function<ComparisonRow(const std::string& path,
                                                  bool lineBreaksEndSentences, std::stop_token)>;

    // Starts at once. workers: how many threads (at least 1).
    ComparisonRun(std::vector<std::string> paths, bool lineBreaksEndSentences, unsigned workers,
                  FinishedFn onFinished, MeasureFn measure = compareDocument);
    // Cancels.
    ~ComparisonRun();
    ComparisonRun(const ComparisonRun&) = delete;
    ComparisonRun& operator=(const ComparisonRun&) = delete;

    // No further document is started, the ones in hand are given up, and once it returns no
    // row is reported any more. It may be called from within onFinished.
    void cancel();
    // Waits until every worker has stopped (all documents done, or cancelled).
    void wait();

private:
    std::unique_ptr<ParallelRun> run_;
};
