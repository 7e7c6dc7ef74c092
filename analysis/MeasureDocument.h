// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"

// The one way a document is measured, for the window, proselyn-scan, Compare Documents and
// printing from the command line alike: read, measure, and hand back plain values.

// Above this many characters of a document's text (as the classic rules count them, one for
// each character) a document is "too large": it gets its figures but no word lists.
inline constexpr std::size_t MaxDocumentChars = 2'000'000;

struct MeasureOptions {
    bool lineBreaksEndSentences = true;
    // Whether to build the word lists (never for a document that is too large). Sorting them
    // opens the collator, the costliest thing to set up, so a caller that shows no lists
    // leaves them out.
    bool wordLists = true;
};

struct DocumentMeasurement {
    // Whether there was anything at the path; nothing there measures as the zero record.
    bool found = false;
    TextStatistics statistics;
    // More than MaxDocumentChars characters of text: the figures are measured, the word lists
    // are not built.
    bool fileTooLarge = false;
    WordLists wordLists;
    // The document's text as UTF-8, every line followed by CR LF, from which the lists were
    // built and the occurrences are found; empty when the document held nothing or a text too
    // short to measure. It is what the window shows and keeps as its working copy.
    std::string text;
};

// Reads the document at path by its kind and measures it. An empty document or a text of 3
// characters or fewer gives the zero record and no text. A path that cannot be read (a folder,
// a pipe, no permission, a damaged package) raises platform::FileError.
DocumentMeasurement measureDocument(const std::string& path, const MeasureOptions& options);
