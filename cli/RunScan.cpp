// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RunScan.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ParallelRun.h"
#include "cli/CorpusFiles.h"
#include "cli/DocumentReport.h"
#include "report/ScanOutput.h"
#include "report/VisibleText.h"
#include "system/Collation.h"
#include "system/FileError.h"
#include "system/ProcessHeap.h"
#include "system/ProcessorCores.h"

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
                output.report = jsonReport(report);
                output.report += '\n';
            } else if (options.csv && report.sentences) {
                output.report = sentenceCsvRows(entry.path, *report.sentences);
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

// Writes the entries' outputs, which come in the order of the entries.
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

} // namespace

int runScan(const Options& options, std::FILE* out, std::FILE* err) {
    const std::vector<CorpusEntry> entries = corpusEntries(options.files, options.recursive);
    OrderedWriter writer(options, out, err);
    if (options.csv) {
        const std::string header =
            listsSentences(options) ? sentenceCsvHeader() : scanCsvHeader(options.standard);
        std::fwrite(header.data(), 1, header.size(), out);
    }
    const unsigned workers = options.jobs == 0 ? processorCores() : options.jobs;
    if (entries.size() <= 1 || workers == 1) {
        platform::shareOneHeapAmongThreads();
    }
    // The reports come one at a time, in the order of the entries, whichever is done first.
    const auto run = measureInParallel<EntryOutput>(
        entries.size(), workers, ReportOrder::ByIndex,
        [&](std::size_t index, std::stop_token) { return measureEntry(entries[index], options); },
        [&](std::size_t, EntryOutput output) { writer.write(output); });
    if (buildsWordLists(options)) {
        // Sorting the word lists needs the collator, the costliest thing to set up: it is made
        // here while the first document is read, not after it is counted.
        platform::userCollator();
    }
    run->wait();
    std::fflush(out);
    return writer.status();
}
