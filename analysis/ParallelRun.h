// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>

// How a run reports the items it measured: each as soon as it is done, or in the order of the
// items (item 0 first) in whatever order they are done.
enum class ReportOrder { AsFinished, ByIndex };

// The engine that measures many documents at once: items 0 to count - 1 shared among worker
// threads, each worker taking the next item not yet taken. A worker measures its item and
// reports it; reports come one at a time, on a worker's thread.
//
// Nobody ever waits for a worker but wait(): cancelling, or destroying the run, returns at once
// whatever a worker is doing, and the workers stop at their measurement's next look at its
// stop token, on their own. In the order of the items at most twice as many items as workers
// are taken and not yet reported, so that memory holds a few results per worker however many
// items there are.
//
// measureInParallel (below) gives it values in and values out.
class ParallelRun {
public:
    // How to report one measured item; called with the run's reporting lock held.
    using Report = std::function<void()>;
    // Measures one item (giving up when the stop token asks) and says how to report it; runs on
    // a worker, and must not throw.
    using Measure = std::function<Report(std::size_t index, std::stop_token)>;

    // Starts at once. workers: how many threads (at least 1, at most one per item).
    ParallelRun(std::size_t count, unsigned workers, ReportOrder order, Measure measure);
    // Cancels.
    ~ParallelRun();
    ParallelRun(const ParallelRun&) = delete;
    ParallelRun& operator=(const ParallelRun&) = delete;

    // No further item is started, the ones in hand are given up, and once it returns nothing
    // is reported any more. It may be called from within a report.
    void cancel();
    // Waits until every worker has stopped: every item reported, or the run cancelled.
    void wait();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// Measures items 0 to count - 1 with measure(index, stop) on workers and hands each result to
// onFinished(index, result), in the order asked for; see ParallelRun.
template <typename Result>
std::unique_ptr<ParallelRun>
measureInParallel(std::size_t count, unsigned workers, ReportOrder order,
                  std::function<Result(std::size_t index, std::stop_token)> measure,
                  std::function<void(std::size_t index, Result result)> onFinished) {
    // Shared by the reports, which the run calls only while it holds them.
    auto finished = std::make_shared<decltype(onFinished)>(std::move(onFinished));
    return std::make_unique<ParallelRun>(
        count, workers, order,
        [measure = std::move(measure), finished](std::size_t index, std::stop_token stop) {
            return ParallelRun::Report(
                [finished, index, result = measure(index, std::move(stop))]() mutable {
                    (*finished)(index, std::move(result));
                });
        });
}
