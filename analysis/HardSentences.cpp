// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/HardSentences.h"

#include "analysis/StandardMeasurement.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

// Grades sentences against a target and sums up the result for a whole text. The figures come from
// the standard measurement; sentenceLevel turns each grade into a level, which summariseSentences
// counts, while hardestFirst ranks by the grade itself and needs no target. Both treat sentences
// below MinLevelledWords apart: they get no level and rank last.
SentenceLevel sentenceLevel(double grade, int words, double targetGrade) {
    if (words < MinLevelledWords) {
        return SentenceLevel::None;
    }
    // Compared in whole tenths, so that digits beyond the first decimal cannot tip a level. For a
    // target of 8.0 (80), 8.04 gives 80 and no level, 8.1 to 12.0 are Hard, and 12.1 (121) is
    // VeryHard.
    const long long shown = std::llround(grade * 10.0);
    const long long target = std::llround(targetGrade * 10.0);
    if (shown > target + 40) {
        return SentenceLevel::VeryHard;
    }
    return shown > target ? SentenceLevel::Hard : SentenceLevel::None;
}

std::vector<SentenceFigures> measureSentences(std::string_view text, std::stop_token stop) {
    return measureStandard(text, {.sentences = true}, std::move(stop)).sentences;
}

std::vector<std::size_t> hardestFirst(const std::vector<SentenceFigures>& sentences,
                                      std::size_t count) {
    std::vector<std::size_t> order(sentences.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Keeps the middle iterator of partial_sort within the range when more are asked for than
    // exist.
    count = std::min(count, order.size());
    const auto harder = [&](std::size_t a, std::size_t b) {
        const bool aLevelled = sentences[a].words >= MinLevelledWords;
        const bool bLevelled = sentences[b].words >= MinLevelledWords;
        if (aLevelled != bLevelled) {
            return aLevelled;
        }
        // Equal grades fall back to document order, since partial_sort does not keep it by itself.
        return sentences[a].grade != sentences[b].grade ? sentences[a].grade > sentences[b].grade
                                                        : a < b;
    };
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                      order.end(), harder);
    order.resize(count);
    return order;
}

int readingTimeSeconds(long long words) {
    return static_cast<int>(
        std::llround(static_cast<double>(words) * 60.0 / ReadingWordsPerMinute));
}

SentenceSummary summariseSentences(const std::vector<SentenceFigures>& sentences,
                                   double targetGrade, long long words) {
    SentenceSummary summary;
    summary.sentences = static_cast<int>(sentences.size());
    for (const SentenceFigures& sentence : sentences) {
        switch (sentenceLevel(sentence.grade, sentence.words, targetGrade)) {
        case SentenceLevel::VeryHard:
            ++summary.veryHard;
            break;
        case SentenceLevel::Hard:
            ++summary.hard;
            break;
        case SentenceLevel::None:
            break;
        }
        // A sentence adds at most one to passive, however much it holds, but every entry to
        // adverbs.
        summary.passive += sentence.passive.empty() ? 0 : 1;
        summary.adverbs += static_cast<int>(sentence.adverbs.size());
    }
    summary.readingTimeSeconds = readingTimeSeconds(words);
    return summary;
}
