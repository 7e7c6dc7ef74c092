#include "cli/RunScan.h"

#include <exception>
#include <string>

#include "cli/DocumentReport.h"
#include "cli/ReportFormats.h"
#include "platform/core/FileError.h"

namespace {

void Write(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
}

void ReportFailure(std::FILE* err, const std::string& path, const std::string& reason) {
    std::fprintf(err, "proselyn-scan: %s: %s\n", path.c_str(), reason.c_str());
}

} // namespace

int RunScan(const Options& options, std::FILE* out, std::FILE* err) {
    int status = 0;
    bool first = true;
    for (const std::string& path : options.files) {
        if (const auto reason = WhyNotScannable(path)) {
            ReportFailure(err, path, *reason);
            status = 1;
            continue;
        }
        try {
            const DocumentReport report = ScanFile(path, options);
            if (options.json) {
                Write(out, JsonReport(report) + "\n");
            } else if (options.text) {
                Write(out, PlainTextReport(report));
            } else {
                Write(out, (first ? "" : "\n") + HumanReport(report));
            }
            first = false;
        } catch (const platform::FileError& e) {
            // The document's own error says only why; an error of the working copy names it.
            ReportFailure(err, path, e.path() == path ? e.reason() : e.what());
            status = 1;
        } catch (const std::exception& e) {
            ReportFailure(err, path, e.what());
            status = 1;
        }
        std::fflush(out);
    }
    return status;
}
