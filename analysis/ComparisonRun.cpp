// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ComparisonRun.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

// What the workers share with the run. Each worker holds it too, so that a worker still busy
// when the run is gone works on nothing that is gone.
struct ComparisonRun::Shared {
    std::vector<std::string> paths;
    bool lineBreaksEndSentences = true;
    FinishedFn onFinished;
    MeasureFn measure;
    std::size_t next = 0;
    unsigned running = 0;
    std::stop_source stop;
    // Held while a row is reported, so that cancel() returns only once no report is under way
    // (recursive: a report may cancel).
    std::recursive_mutex reporting;
    bool cancelled = false;
    std::mutex lock; // next and running
    std::condition_variable stopped;

    void work() {
        for (;;) {
            std::size_t index = 0;
            {
                const std::scoped_lock hold(lock);
                if (stop.stop_requested() || next >= paths.size()) {
                    break;
                }
                index = next++;
            }
            ComparisonRow row = measure(paths[index], lineBreaksEndSentences, stop.get_token());
            const std::scoped_lock hold(reporting);
            if (cancelled) {
                break;
            }
            onFinished(index, std::move(row));
        }
        const std::scoped_lock hold(lock);
        --running;
        stopped.notify_all();
    }
};

ComparisonRun::ComparisonRun(std::vector<std::string> paths, bool lineBreaksEndSentences,
                             unsigned workers, FinishedFn onFinished, MeasureFn measure)
    : shared_(std::make_shared<Shared>()) {
    shared_->paths = std::move(paths);
    shared_->lineBreaksEndSentences = lineBreaksEndSentences;
    shared_->onFinished = std::move(onFinished);
    shared_->measure = std::move(measure);
    for (unsigned worker = 0; worker < std::max(1U, workers); ++worker) {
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

ComparisonRun::~ComparisonRun() {
    cancel();
}

void ComparisonRun::cancel() {
    shared_->stop.request_stop();
    const std::scoped_lock hold(shared_->reporting);
    shared_->cancelled = true;
}

void ComparisonRun::wait() {
    std::unique_lock hold(shared_->lock);
    shared_->stopped.wait(hold, [this] { return shared_->running == 0; });
}

unsigned comparisonWorkers() {
    return std::max(1U, std::thread::hardware_concurrency());
}
