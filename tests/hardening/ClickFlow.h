// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "analysis/MeasureDocument.h"
#include "system/FileError.h"
#include "system/TextFile.h"

// What the main window's click on a document does: measure it (with its word lists unless the
// text is too large), then keep its text as the working copy; only then does the window hold
// the new measurement. A file layer error ends the click, as the window's general error handler
// does; its text is what the user reads.
struct ClickOutcome {
    bool failed = false;
    std::string path; // the file the error names
    std::string message;
};

inline ClickOutcome clickDocument(DocumentMeasurement& shown, const std::string& workingCopyPath,
                                  const std::string& path) {
    ClickOutcome outcome;
    try {
        shown = {};
        DocumentMeasurement measured = measureDocument(path, {});
        platform::writeText(workingCopyPath, measured.text, platform::WriteMode::Scratch);
        shown = std::move(measured);
    } catch (const platform::FileError& e) {
        outcome.failed = true;
        outcome.path = e.path();
        outcome.message = e.what();
    }
    return outcome;
}
