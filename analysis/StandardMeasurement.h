// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/HardSentences.h"
#include "analysis/ReadabilityFormulas.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The standard measurement of a text, beside the classic one: Unicode words and sentences,
// syllables from the English pronouncing dictionary, and six readability formulas.
//
// - Words: ICU's word boundaries; a word is a segment holding a letter or a digit. An
//   apostrophe inside a word, straight or typographic, keeps it one word ("don’t"). A
//   hyphenated compound is a word for each part ("well-known" is two), as ICU splits it; a
//   number with its separators is one word ("1,250.5"), one syllable, its digits its letters.
// - Sentences: ICU's sentence boundaries less those our rules on abbreviations, initials and
//   quotations take back (SentenceRules.h), and every line end ends one; a segment without a
//   word is no sentence.
// - Paragraphs: the lines that hold a word.
// - Letters: the letters and digits of the words; apostrophes, dots and marks are none.
// - Polysyllables: words of three syllables or more.
// - Complex words (Gunning's fog index): polysyllables less proper nouns, which are the words
//   starting with a capital letter that do not start a sentence, and less the words whose
//   third syllable comes only from an ending -es, -ed or -ing ("created", "relaxes").
struct StandardMeasurement {
    StandardCounts counts;
    ReadabilityScores scores;

    bool operator==(const StandardMeasurement&) const = default;
};

// The text is UTF-8, one paragraph, heading, list item or table cell a line, the lines
// separated by line ends (CR LF, LF or CR). Throws std::runtime_error when ICU's data cannot be
// had, and MeasurementCancelled once stop is asked to stop.
StandardMeasurement measureStandard(std::string_view text, std::stop_token stop = {});

// How often a spelling of a word occurs, the spelling in UTF-16 as the text writes it, and
// where it is first met: an order of the text's words (not their number), so that the smaller
// of two comes first in the text. A spelling may be listed more than once (the text's parts are
// measured apart); its counts add and the first place met is the smallest.
struct SpellingCount {
    std::u16string spelling;
    std::int64_t count = 0;
    std::uint64_t firstMet = 0;
};
using SpellingCounts = std::vector<SpellingCount>;

// The order of a part's word for SpellingCount::firstMet: parts in the text's order, then the
// words of each.
constexpr std::uint64_t wordOrder(std::size_t part, std::size_t word) {
    return (static_cast<std::uint64_t>(part) << 32) | static_cast<std::uint32_t>(word);
}

// What the pass over the words hands back beside the measurement, each only when asked for.
struct StandardPassRequest {
    bool spellings = false;
    bool sentences = false;
};

struct StandardPass {
    StandardMeasurement measurement;
    // The spellings of the words, for the standard word counts (StandardWordCounts.h).
    SpellingCounts spellings;
    // Every sentence in document order, as many as the measurement counts (HardSentences.h).
    std::vector<SentenceFigures> sentences;
};

// The measurement, and what request asks for from the same pass over the words.
StandardPass measureStandard(std::string_view text, StandardPassRequest request,
                             std::stop_token stop = {});
