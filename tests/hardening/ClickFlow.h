// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "analysis/DocumentAnalysis.h"
#include "system/FileError.h"

// What the main window's click on a document asks of the analysis: clear the too-large flag,
// scan, and build the word lists unless the text is too large. A file layer error ends the
// click, as the window's general error handler does; its text is what the user reads.
struct ClickOutcome {
    bool failed = false;
    std::string path; // the file the error names
    std::string message;
};

inline ClickOutcome clickDocument(DocumentAnalysis& analysis, const std::string& path) {
    ClickOutcome outcome;
    try {
        analysis.clearFileTooLarge();
        analysis.scanDocument(path);
        if (!analysis.fileTooLarge()) {
            analysis.buildWordFrequency();
        }
    } catch (const platform::FileError& e) {
        outcome.failed = true;
        outcome.path = e.path();
        outcome.message = e.what();
    }
    return outcome;
}
