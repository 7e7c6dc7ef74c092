// SPDX-License-Identifier: GPL-3.0-or-later
// readPdfBlocks: the PDF read by the reader program, within its limits of time and memory.
#include "formats/PdfBlocks.h"
#include "formats/PdfReaderAnswer.h"
#include "system/BoundedRun.h"
#include "system/DocumentLimits.h"
#include "system/FileError.h"

#include <csignal>
#include <cstdlib>

namespace platform {

namespace {

// Runs the reader program on one PDF and turns the way it ended into blocks or a FileError.
// readPdfBlocks passes the limits and the path as arguments, then looks at the outcome in a fixed
// order: out of time, out of memory, stopped by a signal, no usable answer, refused. Only a run
// that exits with status 0 has its output decoded.
std::string secondsText(std::chrono::milliseconds time) {
    const long long ms = time.count();
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        // Adding 1000 keeps the leading zeros of the fraction: 1050 ms leaves 50, which becomes
        // "1050", then "050", then "05", giving "1.05 seconds".
        const std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        text += "." + fraction.substr(0, fraction.find_last_not_of('0') + 1);
    }
    return text + (ms == 1000 ? " second" : " seconds");
}

} // namespace

// An empty variable counts as unset. The relative part is appended without a separator, so
// executableFolder() has to end in one.
std::string pdfReaderProgram() {
    if (const char* program = std::getenv("PROSELYN_PDF_READER");
        program != nullptr && *program != '\0') {
        return program;
    }
    return executableFolder() + "../libexec/proselyn/proselyn-read-pdf";
}

DocumentBlocks readPdfBlocks(const std::string& path, const PdfLimits& limits) {
    // A document's text is at most the largest document file; its blocks' records add a few
    // bytes each.
    const std::size_t maxAnswer = 2 * static_cast<std::size_t>(MaxDocumentFileBytes);
    const BoundedRunResult run =
        runBounded(pdfReaderProgram(),
                   {std::to_string(limits.time.count()), std::to_string(limits.memoryMiB), path},
                   limits.time, maxAnswer);
    using End = BoundedRunResult::End;
    // SIGXCPU is the signal for used-up processor time, so it is reported as a passed time limit;
    // this test must come before the one for signals in general, which would call the document
    // damaged.
    const bool outOfTime =
        run.end == End::TimedOut || (run.end == End::Signalled && run.status == SIGXCPU);
    if (outOfTime) {
        throw FileError(path, "reading it took longer than " + secondsText(limits.time));
    }
    if (run.end == End::Exited && run.status == PdfReaderOutOfMemory) {
        throw FileError(path, "reading it needs more than " + std::to_string(limits.memoryMiB) +
                                  " MB of memory");
    }
    if (run.end == End::Signalled) {
        // poppler gave up on the document the hard way.
        throw FileError(path, "the PDF document is damaged (its reader stopped on signal " +
                                  std::to_string(run.status) + ")");
    }
    // Any end not handled above, a non-zero exit status and output that does not decode all lead
    // to the same error below.
    const std::optional<PdfReaderAnswer> answer = run.end == End::Exited && run.status == 0
                                                      ? decodePdfReaderAnswer(run.output)
                                                      : std::nullopt;
    if (!answer) {
        const std::string status = run.end == End::Exited && run.status != 0
                                       ? " (exit status " + std::to_string(run.status) + ")"
                                       : "";
        throw FileError(path,
                        "the PDF reader " + pdfReaderProgram() + " gave no usable answer" + status);
    }
    if (answer->refusal) {
        // The reader's own reason is passed on, tied to the path the caller gave.
        throw FileError(path, *answer->refusal);
    }
    return answer->blocks;
}

} // namespace platform
