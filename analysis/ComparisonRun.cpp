// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ComparisonRun.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string makePrivateFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "proselyn-compare-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot make a temporary folder in " + base.string());
    }
    return pattern;
}

} // namespace

ComparisonRun::ComparisonRun(std::vector<std::string> paths, bool lineBreaksEndSentences,
                             unsigned workers, FinishedFn onFinished)
    : paths_(std::move(paths)), lineBreaksEndSentences_(lineBreaksEndSentences),
      onFinished_(std::move(onFinished)), workFolder_(makePrivateFolder()) {
    const unsigned count = std::max(1U, workers);
    workers_.reserve(count);
    for (unsigned worker = 0; worker < count; ++worker) {
        workers_.emplace_back([this, worker](std::stop_token stop) { work(stop, worker); });
    }
}

ComparisonRun::~ComparisonRun() {
    cancel();
    wait();
    std::error_code ignored;
    std::filesystem::remove_all(workFolder_, ignored);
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

void ComparisonRun::work(std::stop_token stop, unsigned worker) {
    // One working copy per worker: a worker scans one document at a time.
    const std::string workingCopy = workFolder_ + "/copy-" + std::to_string(worker) + ".txt";
    while (!stop.stop_requested()) {
        const std::size_t index = next_.fetch_add(1);
        if (index >= paths_.size()) {
            break;
        }
        onFinished_(index, compareDocument(paths_[index], lineBreaksEndSentences_, workingCopy));
    }
}

unsigned comparisonWorkers() {
    return std::max(1U, std::thread::hardware_concurrency());
}
