// SPDX-License-Identifier: GPL-3.0-or-later
// The standard measurement over any text: the fast word scanner against ICU's own iterator,
// the syllables of every word it finds, and the counts and six formulas of the whole text.
#include "FuzzSupport.h"

#include "analysis/StandardMeasurement.h"
#include "analysis/UnicodeSegmentsInternal.h"
#include "analysis/WordSyllables.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void checkScore(const std::optional<double>& score, bool expected) {
    FUZZ_CHECK(score.has_value() == expected);
    FUZZ_CHECK(!score || std::isfinite(*score));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    WordSegmenter segmenter;
    const std::u16string utf16 = utf16FromUtf8(text);
    const std::vector<WordSpan> words = segmenter.words(utf16);
    FUZZ_CHECK(words == IcuWordBreaker().words(utf16));
    for (const WordSpan& word : words) {
        FUZZ_CHECK(word.start < word.end);
        const WordSyllables syllables = wordSyllables(
            wordKey(std::u16string_view(utf16).substr(word.start, word.end - word.start)));
        FUZZ_CHECK(syllables.syllables >= 1);
        FUZZ_CHECK(syllables.withoutEnding >= 1 && syllables.withoutEnding <= syllables.syllables);
    }

    const StandardMeasurement measured = measureStandard(text);
    const StandardCounts& counts = measured.counts;
    FUZZ_CHECK(counts.words == static_cast<std::int64_t>(words.size()));
    FUZZ_CHECK(counts.sentences >= 0 && counts.complexWords >= 0);
    // Every word holds a letter or a digit and has a syllable; a sentence holds a word.
    FUZZ_CHECK(counts.words <= counts.letters);
    FUZZ_CHECK(counts.words <= counts.syllables);
    FUZZ_CHECK(counts.sentences <= counts.words);
    FUZZ_CHECK(counts.complexWords <= counts.polysyllables && counts.polysyllables <= counts.words);
    FUZZ_CHECK(counts.letters <= static_cast<std::int64_t>(utf16.size()));

    const bool scored = counts.words > 0 && counts.sentences > 0;
    const ReadabilityScores& scores = measured.scores;
    checkScore(scores.fleschReadingEase, scored);
    checkScore(scores.fleschKincaidGrade, scored);
    checkScore(scores.gunningFog, scored);
    checkScore(scores.smog, scored);
    checkScore(scores.colemanLiau, scored);
    checkScore(scores.automatedReadability, scored);
    return 0;
}
