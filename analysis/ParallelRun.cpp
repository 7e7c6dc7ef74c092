// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ParallelRun.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// What the workers share with the run. Each worker holds it too, so that a worker still busy
// when the run is gone works on nothing that is gone.
struct ParallelRun::Shared {
    std::size_t count = 0;
    ReportOrder order = ReportOrder::AsFinished;
    Measure measure;
    std::stop_source stop;

    std::mutex lock;      // everything below up to the reporting lock
    std::size_t next = 0; // the first item not yet taken
    unsigned running = 0; // workers not yet stopped
    std::condition_variable stopped;
    // In the order of the items: item i waits in waiting[i % window] until the items before it
    // are reported, and is taken only once it has a place there.
    std::size_t window = 0;
    std::vector<Report> waiting;
    std::size_t reported = 0; // the first item not yet reported
    bool reporting = false;   // a worker is reporting the items in order
    std::condition_variable roomOrStop;

    // Held while an item is reported, so that cancel() returns only once no report is under
    // way (recursive: a report may cancel).
    std::recursive_mutex reportLock;
    bool cancelled = false;

    void report(const Report& item) {
        const std::scoped_lock hold(reportLock);
        if (!cancelled) {
            item();
        }
    }

    // The next item to measure, or nothing once all are taken or the run is cancelled.
    std::optional<std::size_t> take() {
        std::unique_lock hold(lock);
        roomOrStop.wait(hold, [this] {
            return stop.stop_requested() || next >= count || order == ReportOrder::AsFinished ||
                   next < reported + window;
        });
        if (stop.stop_requested() || next >= count) {
            return std::nullopt;
        }
        if (++next == count) {
            // The workers that wait for room have nothing left to take.
            roomOrStop.notify_all();
        }
        return next - 1;
    }

    // Puts the item in its place; the worker that finds the next item to report at hand
    // reports it and every one after it that is done, while the others go on measuring.
    void reportInOrder(std::size_t index, Report item) {
        std::unique_lock hold(lock);
        waiting[index % window] = std::move(item);
        if (reporting) {
            return;
        }
        reporting = true;
        while (reported < count && waiting[reported % window]) {
            const Report ready = std::move(waiting[reported % window]);
            waiting[reported % window] = nullptr;
            hold.unlock();
            report(ready);
            hold.lock();
            ++reported;
            roomOrStop.notify_one();
        }
        reporting = false;
    }

    void work() {
        while (const std::optional<std::size_t> index = take()) {
            Report item = measure(*index, stop.get_token());
            if (order == ReportOrder::AsFinished) {
                report(item);
            } else {
                reportInOrder(*index, std::move(item));
            }
        }
        const std::scoped_lock hold(lock);
        --running;
        stopped.notify_all();
    }
};

ParallelRun::ParallelRun(std::size_t count, unsigned workers, ReportOrder order, Measure measure)
    : shared_(std::make_shared<Shared>()) {
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(std::max(1U, workers), count));
    shared_->count = count;
    shared_->order = order;
    shared_->measure = std::move(measure);
    if (order == ReportOrder::ByIndex) {
        shared_->window = std::size_t{2} * threads;
        shared_->waiting.resize(shared_->window);
    }
    for (unsigned worker = 0; worker < threads; ++worker) {
        {
            const std::scoped_lock hold(shared_->lock);
            ++shared_->running;
        }
        try {
            std::thread([shared = shared_] { shared->work(); }).detach();
        } catch (...) {
            {
                const std::scoped_lock hold(shared_->lock);
                --shared_->running;
            }
            cancel();
            throw;
        }
    }
}

ParallelRun::~ParallelRun() {
    cancel();
}

void ParallelRun::cancel() {
    shared_->stop.request_stop();
    {
        // Taken so that no worker is between its look at the stop and its wait.
        const std::scoped_lock hold(shared_->lock);
    }
    shared_->roomOrStop.notify_all();
    const std::scoped_lock hold(shared_->reportLock);
    shared_->cancelled = true;
}

void ParallelRun::wait() {
    std::unique_lock hold(shared_->lock);
    shared_->stopped.wait(hold, [this] { return shared_->running == 0; });
}
