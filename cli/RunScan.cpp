#include "cli/RunScan.h"

#include <exception>
#include <string>

#include "cli/DocumentReport.h"
#include "cli/ReportFormats.h"
#include "platform/core/FileError.h"

namespace {

void write(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
}

void reportFailure(std::FILE* err, const std::string& path, const std::string& reason) {
    std::fprintf(err, "proselyn-scan: %s: %s\n", path.c_str(), reason.c_str());
}

} // namespace

int runScan(const Options& options, const std::string& workFolder, std::FILE* out, std::FILE* err) {
    const std::string workingCopyPath = workFolder + "/rawdoc.txt";
    int status = 0;
    bool first = true;
    for (const std::string& path : options.files) {
        if (const auto reason = whyNotScannable(path)) {
            reportFailure(err, path, *reason);
            status = 1;
            continue;
        }
        try {
            const DocumentReport report = scanFile(path, options, workingCopyPath);
            if (options.json) {
                write(out, jsonReport(report) + "\n");
            } else if (options.text) {
                write(out, plainTextReport(report));
            } else {
                write(out, (first ? "" : "\n") + humanReport(report));
            }
            first = false;
        } catch (const platform::FileError& e) {
            // The document's own error says only why; an error of the working copy names it.
            reportFailure(err, path, e.path() == path ? e.reason() : e.what());
            status = 1;
        } catch (const std::exception& e) {
            reportFailure(err, path, e.what());
            status = 1;
        }
        std::fflush(out);
    }
    return status;
}
