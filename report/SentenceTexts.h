// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/HardSentences.h"

// The texts of the sentence list, one place for every output that shows it.

// "hard", "very hard", or "" for a sentence at or below the target.
std::string_view levelText(SentenceLevel level);

// "about 3 minutes", "about 1 minute", "less than a minute".
std::string readingTimeText(int seconds);

// "4 of 61 sentences are hard, 2 very hard; 3 passive; 7 adverbs; about 3 minutes to read"
// (no line end).
std::string sentenceSummaryText(const SentenceSummary& summary);

// A document's sentences as proselyn-scan lists them, in the order of listed (indexes into
// sentences): which sentences, against which target.
struct SentenceListing {
    double targetGrade = DefaultTargetGrade;
    bool hardestOnly = false;
    std::vector<SentenceFigures> sentences; // all of them, in document order
    std::vector<std::size_t> listed;
    SentenceSummary summary;
};

// The human form: a heading naming the target, the summary, then one line per listed
// sentence, "12. paragraph 3, grade 14.9, very hard: The committee ...", each ending in "\n".
std::string sentenceListingText(const SentenceListing& listing);

// --csv with the sentences: the header and one record per listed sentence of the document at
// path, each with its "\n".
std::string sentenceCsvHeader();
std::string sentenceCsvRows(const std::string& path, const SentenceListing& listing);
