// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

#include "analysis/StandardMeasurement.h"
#include "analysis/StandardWordCounts.h"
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
    // Whether to measure the standard way as well, on the same thread; its word counts only
    // when the classic lists are built. It reads the document's blocks.
    bool standard = false;
    // Whether the standard measurement lists the sentences too, from the same pass.
    bool sentences = false;
    // Whether to read the document's blocks and keep their text, for a standard measurement
    // made later; the classic figures never need them.
    bool blocks = false;
    // Asked to stop: the measurement gives up between its steps by throwing
    // MeasurementCancelled.
    std::stop_token stop = {};
};

// The standard measurement of a document's text, beside the classic figures.
struct StandardFigures {
    StandardMeasurement measurement;
    // Empty when the classic word lists are not built either (not asked for, or too large).
    StandardWordCounts wordCounts;
    // When asked for: every sentence, in document order.
    std::vector<SentenceFigures> sentences;
};

// Measures a UTF-8 text the standard way, with its word counts when wordCounts (sorted by the
// user's collation) and its sentences when sentences. Raises std::runtime_error when ICU's data
// cannot be had, and MeasurementCancelled once stop is asked to stop.
StandardFigures measureStandardFigures(const std::string& text, bool wordCounts, bool sentences,
                                       std::stop_token stop = {});

struct DocumentMeasurement {
    // Whether there was anything at the path; nothing there measures as the zero record.
    bool found = false;
    TextStatistics statistics;
    // More than MaxDocumentChars characters of text: the figures are measured, the word lists
    // are not built.
    bool fileTooLarge = false;
    // Where a NUL byte ended a plain text or a web page: its offset in the file. Nothing after
    // it is measured.
    std::optional<std::size_t> endedAtNul;
    WordLists wordLists;
    // The document's text as UTF-8, every line followed by LF, from which the lists were
    // built and the occurrences are found; empty when the document held nothing or a text too
    // short to measure. It is what the window shows and keeps as its working copy.
    std::string text;
    // When blocks or standard are asked for: the document's blocks, one a line joined by "\n"
    // (see formats/DocumentBlocks.h), which the standard measurement reads; empty when text is.
    std::string blockText;
    // When asked for: measured on blockText, so a document that measures as the zero record has
    // zero counts and no formula values.
    std::optional<StandardFigures> standard;
};

// Whether the blocks of the document at path follow from its text alone, as a plain text's do:
// a caller that shows the classic figures first then leaves them out of measureDocument and
// makes them from DocumentMeasurement::text afterwards with plainTextBlocksJoined
// (formats/PlainTextBlocks.h), without reading the file again. Other kinds get their blocks from
// the same parse as their text.
bool blocksFollowFromText(const std::string& path);

// Reads the document at path by its kind and measures it. An empty document or a text of 3
// characters or fewer gives the zero record and no text. A path that cannot be read (a folder,
// a pipe, no permission, a damaged package) raises platform::FileError; ICU data that cannot be
// had for the standard measurement raises std::runtime_error; options.stop asked to stop raises
// MeasurementCancelled.
DocumentMeasurement measureDocument(const std::string& path, const MeasureOptions& options);
