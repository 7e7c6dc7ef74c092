// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ComparisonRun.h"

#include <algorithm>

ComparisonRun::ComparisonRun(std::vector<std::string> paths, bool lineBreaksEndSentences,
                             unsigned workers, FinishedFn onFinished)
    : paths_(std::move(paths)), lineBreaksEndSentences_(lineBreaksEndSentences),
      onFinished_(std::move(onFinished)) {
    const unsigned count = std::max(1U, workers);
    workers_.reserve(count);
    for (unsigned worker = 0; worker < count; ++worker) {
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
}

ComparisonRun::~ComparisonRun() {
    cancel();
    wait();
}

void ComparisonRun::cancel() {
    for (std::jthread& worker : workers_) {
        worker.request_stop();
    }
}

void ComparisonRun::wait() {
    for (std::jthread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void ComparisonRun::work(std::stop_token stop) {
    while (!stop.stop_requested()) {
        const std::size_t index = next_.fetch_add(1);
        if (index >= paths_.size()) {
            break;
        }
        onFinished_(index, compareDocument(paths_[index], lineBreaksEndSentences_));
    }
}

unsigned comparisonWorkers() {
    return std::max(1U, std::thread::hardware_concurrency());
}
