// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RunScan.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/CorpusFiles.h"
#include "cli/DocumentReport.h"
#include "report/ScanOutput.h"
#include "report/VisibleText.h"
#include "system/FileError.h"

namespace {

// What one entry adds to the output: its report, or the line that says why it has none.
struct EntryOutput {
    std::string report;
    std::string failure;
    bool failed = false;
    std::string note; // a remark on a document that was measured, for standard error
};

std::string failureLine(const std::string& path, const std::string& reason) {
    return "proselyn-scan: " + visibleText(path) + ": " + visibleText(reason) + "\n";
}

// Everything about one entry that does not depend on the entries before it, so that workers
// can produce it in any order; the blank line
// between human reports is added when it is written.
EntryOutput measureEntry(const CorpusEntry& entry, const Options& options) {
    EntryOutput output;
    std::optional<std::string> reason = entry.listError;
    if (!reason) {
        reason = whyNotScannable(entry.path);
    }
    if (!reason) {
        try {
            const ScanResult report = scanFile(entry.path, options);
            if (const auto nul = report.measurement.endedAtNul) {
                // Kept from the first readers of plain text, but never silent: a file may hold
                // megabytes behind it that count for nothing.
                output.note = "proselyn-scan: " + visibleText(entry.path) +
                              ": text ends at a NUL byte at offset " + std::to_string(*nul) + "\n";
            }
            if (options.json) {
                output.report = jsonReport(report) + "\n";
            } else if (options.csv) {
                output.report = scanCsvRow(report);
            } else if (options.text) {
                output.report = plainTextReport(report);
            } else {
                output.report = humanReport(report);
            }
            return output;
        } catch (const platform::FileError& e) {
            // The document's own error says only why; an error of another file names it.
            reason = e.path() == entry.path ? e.reason() : e.what();
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    output.failed = true;
    output.failure = failureLine(entry.path, *reason);
    return output;
}

// Writes the entries' outputs in the order of the entries, whichever finishes first.
class OrderedWriter {
public:
    OrderedWriter(const Options& options, std::FILE* out, std::FILE* err)
        : options_(options), out_(out), err_(err) {}

    void write(const EntryOutput& output) {
        if (output.failed) {
            std::fwrite(output.failure.data(), 1, output.failure.size(), err_);
            status_ = 1;
        } else {
            if (!options_.json && !options_.csv && !options_.text && !first_) {
                std::fputc('\n', out_);
            }
            std::fwrite(output.report.data(), 1, output.report.size(), out_);
            std::fwrite(output.note.data(), 1, output.note.size(), err_);
            first_ = false;
        }
        // A reader of a pipe sees each document as soon as it and those before it are done.
        std::fflush(out_);
    }
    int status() const { return status_; }

private:
    const Options& options_;
    std::FILE* out_;
    std::FILE* err_;
    bool first_ = true;
    int status_ = 0;
};

// Workers take the entries in turn; at most `window` of them are taken and not yet written,
// so that memory holds a few reports per worker however large the corpus is. Entry i passes
// through slot i % window, and each slot has its own lock: a worker waits only for the writer to
// free its slot, the writer only for the next entry in order, so a change wakes the one thread
// that waits for it. Workers far beyond the number of cores then cost little more than their
// stacks.
class ParallelScan {
public:
    ParallelScan(const std::vector<CorpusEntry>& entries, const Options& options,
                 std::size_t window)
        : entries_(entries), options_(options), window_(window), slots_(window) {
        for (std::size_t i = 0; i < window_; ++i) {
            slots_[i].turn = i;
        }
    }

    void run(unsigned workers, OrderedWriter& writer) {
        std::vector<std::jthread> threads;
        for (unsigned w = 0; w < workers; ++w) {
            threads.emplace_back([this] { work(); });
        }
        for (std::size_t next = 0; next < entries_.size(); ++next) {
            Slot& slot = slots_[next % window_];
            EntryOutput output;
            {
                std::unique_lock lock(slot.mutex);
                slot.filled.wait(lock, [&] { return slot.output.has_value(); });
                output = std::move(*slot.output);
                slot.output.reset();
                slot.turn = next + window_;
            }
            // One worker at most waits here while the window is as wide as the workers are many;
            // waking all of them keeps that from being a condition of correctness.
            slot.freed.notify_all();
            writer.write(output);
        }
    }

private:
    struct Slot {
        std::mutex mutex;
        std::condition_variable freed;  // the writer has taken the entry before: turn moved on
        std::condition_variable filled; // a worker has put the entry of this turn
        std::size_t turn = 0;           // the entry this slot is for
        std::optional<EntryOutput> output;
    };

    void work() {
        for (;;) {
            const std::size_t index = taken_.fetch_add(1, std::memory_order_relaxed);
            if (index >= entries_.size()) {
                return;
            }
            Slot& slot = slots_[index % window_];
            {
                std::unique_lock lock(slot.mutex);
                slot.freed.wait(lock, [&] { return slot.turn == index; });
            }
            EntryOutput output = measureEntry(entries_[index], options_);
            {
                const std::lock_guard lock(slot.mutex);
                slot.output = std::move(output);
            }
            slot.filled.notify_one();
        }
    }

    const std::vector<CorpusEntry>& entries_;
    const Options& options_;
    const std::size_t window_;
    std::vector<Slot> slots_;
    std::atomic<std::size_t> taken_{0}; // entries handed to workers
};

} // namespace

unsigned defaultJobs() {
    return std::max(1u, std::thread::hardware_concurrency());
}

int runScan(const Options& options, std::FILE* out, std::FILE* err) {
    const std::vector<CorpusEntry> entries = corpusEntries(options.files, options.recursive);
    OrderedWriter writer(options, out, err);
    if (options.csv) {
        const std::string header = scanCsvHeader(options.standard);
        std::fwrite(header.data(), 1, header.size(), out);
    }
    const unsigned jobs = static_cast<unsigned>(
        std::min<std::size_t>(options.jobs == 0 ? defaultJobs() : options.jobs, entries.size()));
    if (jobs <= 1) {
        for (const CorpusEntry& entry : entries) {
            writer.write(measureEntry(entry, options));
        }
    } else {
        ParallelScan(entries, options, std::size_t{2} * jobs).run(jobs, writer);
    }
    std::fflush(out);
    return writer.status();
}
