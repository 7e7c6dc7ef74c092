// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "analysis/HardSentences.h"
#include "analysis/StandardMeasurement.h"
#include "analysis/TextStatistics.h"

// The figures of the documents of one folder side by side: one row per document, measured as a
// single scan of that document measures it.

enum class ComparisonOutcome {
    Waiting,  // not scanned (yet, or the comparison was cancelled first)
    Scanned,  // the figures are the document's
    TooLarge, // scanned, but the document is beyond the size the program handles
    Failed,   // could not be read: error says why
};

struct ComparisonRow {
    std::string path; // the file system's bytes
    ComparisonOutcome outcome = ComparisonOutcome::Waiting;
    TextStatistics statistics;
    StandardMeasurement standard; // measured with the figures, by the same worker
    // The grade and words of each sentence of the standard measurement, in document order, so
    // that the shares of hard sentences follow whatever target is set (sentenceShares).
    std::vector<GradedSentence> gradedSentences;
    std::string error; // UTF-8, for Failed
};

// The hard and the very hard sentences of a row, each as a percentage of all its sentences (none
// for a row without a sentence), against targetGrade, and its reading time.
struct SentenceShares {
    std::optional<double> hardPercent;
    std::optional<double> veryHardPercent;
    int readingTimeSeconds = 0;

    bool operator==(const SentenceShares&) const = default;
};
SentenceShares sentenceShares(const ComparisonRow& row, double targetGrade);

// Measures path (its figures, its standard measurement and its sentences' grades, no word
// lists: the table shows none). Never throws: a document
// that cannot be read gives a Failed row naming the reason, and one whose measurement stop
// cancelled a Waiting row.
ComparisonRow compareDocument(const std::string& path, bool lineBreaksEndSentences,
                              std::stop_token stop = {});
