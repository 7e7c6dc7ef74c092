// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// The sentences of a text one by one, as the standard measurement finds them, each with its
// grade, its level against a target grade, its passive phrases and its -ly adverbs: aids that
// show a writer which sentences make a document hard, not grammar.

// UTF-8 byte offsets into the text that was measured (the text measureStandard takes).
struct TextSpan {
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const TextSpan&) const = default;
};

enum class SentenceLevel { None, Hard, VeryHard };

// A sentence of fewer words than this gets no level, whatever its grade: the grade of a
// heading or a two-word sentence comes from a handful of syllables, and one long word makes it
// soar ("Redistribution." is grade 43.8), which is not what makes a text hard to read. Its
// grade is still worked out and shown.
constexpr int MinLevelledWords = 5;

// Above the target: Hard; more than 4 above it: VeryHard; else, or for a sentence of fewer than
// MinLevelledWords words, None. The grade is compared as it is shown, rounded to one decimal,
// so a sentence shown at the target is never hard.
SentenceLevel sentenceLevel(double grade, int words, double targetGrade);

// What a sentence's level follows from, where the rest of its figures are not kept.
struct GradedSentence {
    double grade = 0;
    int words = 0;

    bool operator==(const GradedSentence&) const = default;
};

constexpr double DefaultTargetGrade = 9.0;
// Beyond these a target grade means nothing for English prose.
constexpr double MinTargetGrade = 0.0;
constexpr double MaxTargetGrade = 30.0;

struct SentenceFigures {
    int paragraph = 0; // 1-based standard paragraph (a line of the text holding a word)
    TextSpan span;     // the sentence's own text, first to last character
    std::string text;  // as it reads: soft breaks and runs of blanks as one blank
    int words = 0;
    int syllables = 0;
    double grade = 0;              // Flesch-Kincaid grade of this one sentence, one decimal
    std::vector<TextSpan> passive; // each passive phrase found
    std::vector<std::string> passivePhrases; // their texts
    std::vector<TextSpan> adverbs;           // each -ly adverb
    std::vector<std::string> adverbWords;

    bool operator==(const SentenceFigures&) const = default;
};

struct SentenceSummary {
    int sentences = 0;
    int hard = 0; // hard sentences, not counting the very hard ones
    int veryHard = 0;
    int passive = 0; // sentences with at least one passive phrase
    int adverbs = 0; // -ly adverbs in all
    int readingTimeSeconds = 0;

    bool operator==(const SentenceSummary&) const = default;
};

// Words a minute at which a reading time is reckoned: the average silent reading rate of
// adults reading English non-fiction in a meta-analysis of 190 studies (Brysbaert, 2019).
constexpr int ReadingWordsPerMinute = 238;

// Every sentence of text (UTF-8, one block a line), in document order. The list has as many
// sentences, words and syllables as measureStandard counts; a caller that wants the counts too
// asks measureStandard for both (StandardPassRequest), which finds them in one pass. Throws
// std::runtime_error when ICU's data cannot be had, and MeasurementCancelled once stop is asked
// to stop.
std::vector<SentenceFigures> measureSentences(std::string_view text, std::stop_token stop = {});

// The indexes of the count hardest sentences (all of them when there are fewer), hardest first:
// the sentences that can have a level (MinLevelledWords) before those too short for one, each
// by grade, the earlier sentence first among equal grades. So a list of the hardest shows what
// makes the text hard, not its headings.
std::vector<std::size_t> hardestFirst(const std::vector<SentenceFigures>& sentences,
                                      std::size_t count);

// Seconds to read words at ReadingWordsPerMinute, rounded to the nearest second.
int readingTimeSeconds(long long words);

// The document's counts against targetGrade; the reading time is of words (the standard word
// count).
SentenceSummary summariseSentences(const std::vector<SentenceFigures>& sentences,
                                   double targetGrade, long long words);
