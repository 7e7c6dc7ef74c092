// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ReadabilityFormulas.h"

#include <cmath>

// Turns a text's raw counts into six readability scores, all set together or all left empty. The
// guard comes first because words and sentences are both divisors below. The ratios after it are
// shared: words per sentence alone feeds four of the formulas.
ReadabilityScores readabilityScores(const StandardCounts& counts) {
    if (counts.words <= 0 || counts.sentences <= 0) {
        return {};
    }
    const auto words = static_cast<double>(counts.words);
    const auto sentences = static_cast<double>(counts.sentences);
    const double wordsPerSentence = words / sentences;
    const double syllablesPerWord = static_cast<double>(counts.syllables) / words;
    const double lettersPerWord = static_cast<double>(counts.letters) / words;
    const double lettersPer100Words = 100.0 * lettersPerWord;
    const double sentencesPer100Words = 100.0 * sentences / words;

    ReadabilityScores scores;
    scores.fleschReadingEase = 206.835 - 1.015 * wordsPerSentence - 84.6 * syllablesPerWord;
    scores.fleschKincaidGrade = 0.39 * wordsPerSentence + 11.8 * syllablesPerWord - 15.59;
    scores.gunningFog =
        0.4 * (wordsPerSentence + 100.0 * static_cast<double>(counts.complexWords) / words);
    // The polysyllables are scaled to a sample of 30 sentences: 8 in 15 sentences count as 16,
    // whose root 4 gives 4.172 + 3.1291 = 7.3011.
    scores.smog =
        1.0430 * std::sqrt(static_cast<double>(counts.polysyllables) * 30.0 / sentences) + 3.1291;
    scores.colemanLiau = 0.0588 * lettersPer100Words - 0.296 * sentencesPer100Words - 15.8;
    scores.automatedReadability = 4.71 * lettersPerWord + 0.5 * wordsPerSentence - 21.43;
    return scores;
}
