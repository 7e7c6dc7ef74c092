// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/DocumentComparison.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Compares documents on worker threads: each worker takes the next document not yet taken,
// measures it and hands the row to onFinished (on that worker's thread). Nothing is written.
class ComparisonRun {
public:
    using FinishedFn = std::function<void(std::size_t index, ComparisonRow row)>;

    // Starts at once. workers: how many threads (at least 1).
    ComparisonRun(std::vector<std::string> paths, bool lineBreaksEndSentences, unsigned workers,
                  FinishedFn onFinished);
    // Cancels and waits for the documents in hand.
    ~ComparisonRun();
    ComparisonRun(const ComparisonRun&) = delete;
    ComparisonRun& operator=(const ComparisonRun&) = delete;

    // No further document is started; the ones in hand still finish and are reported.
    void cancel();
    // Waits until every worker has stopped (all documents done, or cancelled).
    void wait();

private:
    void work(std::stop_token stop);

    std::vector<std::string> paths_;
    bool lineBreaksEndSentences_;
    FinishedFn onFinished_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> workers_;
};

// The workers for a comparison on this machine: one per processor core.
unsigned comparisonWorkers();
