// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ComparisonRun.h"

// Hands the measuring of a list of documents to a parallel runner, and passes cancel and wait
// straight on to it.
ComparisonRun::ComparisonRun(std::vector<std::string> paths, bool lineBreaksEndSentences,
                             unsigned workers, FinishedFn onFinished, MeasureFn measure) {
    // Taken before the closure below moves paths away, after which its size would no longer tell
    // the number of documents.
    const std::size_t count = paths.size();
    run_ = measureInParallel<ComparisonRow>(
        count, workers, ReportOrder::AsFinished,
        [paths = std::move(paths), lineBreaksEndSentences,
         measure = std::move(measure)](std::size_t index, std::stop_token stop) {
            return measure(paths[index], lineBreaksEndSentences, std::move(stop));
        },
        std::move(onFinished));
}

ComparisonRun::~ComparisonRun() = default; // the run cancels

void ComparisonRun::cancel() {
    run_->cancel();
}

void ComparisonRun::wait() {
    run_->wait();
}
