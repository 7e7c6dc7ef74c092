// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/HardSentences.h"
#include "analysis/StandardMeasurement.h"
#include "analysis/StandardWordCounts.h"
#include "analysis/WordLists.h"

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

// What the main window's worker hands back for the selected document: the standard
// measurement, the standard word counts as the word list shows them and the sentences, or why
// there are none.
struct ShownStandardFigures {
    StandardMeasurement measurement;
    WordLists words; // empty when not asked for
    // The key of each word of words.aToZ and of words.byFrequency, one for one: what finds the
    // word's occurrences, where the list shows one of its spellings.
    std::vector<std::string> aToZKeys;
    std::vector<std::string> byFrequencyKeys;
    std::vector<SentenceFigures> sentences;
    std::string text; // the measured text, which the sentences' spans point into
    std::string error;
};

// The standard word counts as a word list shows and the report prints them.
WordLists listedWords(const StandardWordCounts& counts);

// Measures text (UTF-8, every line followed by CR LF), with the word counts when wordCounts.
// Never throws, since it runs on a worker thread: a failure is in error, and so is a
// measurement that stop cancelled, which nobody wants any more.
ShownStandardFigures measureShownStandardFigures(const std::string& text, bool wordCounts,
                                                 std::stop_token stop);

// How the main window's worker measures: measureShownStandardFigures, or a test's stand-in.
using StandardMeasureFn =
    std::function<ShownStandardFigures(const std::string& text, bool wordCounts, std::stop_token)>;
