// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/DocumentComparison.h"

#include "analysis/MeasureDocument.h"
#include "analysis/MeasurementCancelled.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

#include <exception>

namespace {

// Paths and messages carry the file system's bytes: mostly UTF-8, else read as Windows-1252 so
// that the CSV stays valid UTF-8.
std::string asUtf8(const std::string& bytes) {
    return platform::isValidUtf8(bytes) ? bytes : platform::cp1252ToUtf8(bytes);
}

} // namespace

ComparisonRow compareDocument(const std::string& path, bool lineBreaksEndSentences,
                              std::stop_token stop) {
    ComparisonRow row;
    row.path = path;
    try {
        if (!platform::pathExists(path)) {
            // A single scan would show zeros; in a table that reads like an empty document.
            row.outcome = ComparisonOutcome::Failed;
            row.error = "The file " + asUtf8(path) + " no longer exists.";
            return row;
        }
        const DocumentMeasurement measurement =
            measureDocument(path, {.lineBreaksEndSentences = lineBreaksEndSentences,
                                   .wordLists = false,
                                   .standard = true,
                                   .stop = stop});
        row.statistics = measurement.statistics;
        if (measurement.standard) {
            row.standard = measurement.standard->measurement;
        }
        row.outcome =
            measurement.fileTooLarge ? ComparisonOutcome::TooLarge : ComparisonOutcome::Scanned;
    } catch (const MeasurementCancelled&) {
        row = ComparisonRow{};
        row.path = path;
    } catch (const std::exception& error) {
        row.outcome = ComparisonOutcome::Failed;
        row.error = asUtf8(error.what());
    } catch (...) {
        row.outcome = ComparisonOutcome::Failed;
        row.error = "The file " + asUtf8(path) + " could not be read.";
    }
    return row;
}
