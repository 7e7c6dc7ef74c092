// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardWordCounts.h"

#include "analysis/MeasurementCancelled.h"
#include "analysis/UnicodeSegments.h"
#include "system/Collation.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include <unicode/coll.h>

namespace {

// One spelling of a word: how often the text uses it and where it first does.
struct Spelling {
    std::int64_t count = 0;
    std::uint64_t firstMet = 0; // an order of the text's words (SpellingCount::firstMet)
};

// A word by its key: its count and the spellings it is written in, lower-cased; a word has a
// few at most, so they are a short list.
struct KeyedWord {
    std::int64_t count = 0;
    std::vector<std::pair<std::string, Spelling>> spellings;

    // Spellings that differ only in case are one, met first where the first of them was.
    void add(std::string spelling, const Spelling& met) {
        count += met.count;
        for (auto& [known, seen] : spellings) {
            if (known == spelling) {
                seen.count += met.count;
                seen.firstMet = std::min(seen.firstMet, met.firstMet);
                return;
            }
        }
        spellings.emplace_back(std::move(spelling), met);
    }

    const std::string& shown() const {
        auto best = spellings.begin();
        for (auto it = spellings.begin(); it != spellings.end(); ++it) {
            const Spelling& a = it->second;
            const Spelling& b = best->second;
            if (a.count > b.count || (a.count == b.count && a.firstMet < b.firstMet)) {
                best = it;
            }
        }
        return best->first;
    }
};

} // namespace

StandardWordCounts standardWordCounts(std::string_view text, const icu::Collator& collator,
                                      std::stop_token stop, const char* language) {
    WordSegmenter segmenter;
    SpellingCounts spellings;
    // A part of the text at a time as UTF-16; a part repeats a few thousand spellings.
    const std::vector<std::string_view> parts = paragraphParts(text);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        throwIfStopped(stop);
        const std::u16string unicode = utf16FromUtf8(parts[k]);
        const std::u16string_view all(unicode);
        std::unordered_map<std::u16string_view, Spelling> inPart;
        const std::vector<WordSpan> spans = segmenter.words(all);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const WordSpan& word = spans[i];
            ++inPart
                  .try_emplace(all.substr(word.start, word.end - word.start),
                               Spelling{0, wordOrder(k, i)})
                  .first->second.count;
        }
        for (const auto& [spelling, met] : inPart) {
            spellings.push_back({std::u16string(spelling), met.count, met.firstMet});
        }
    }
    return standardWordCounts(spellings, collator, stop, language);
}

StandardWordCounts standardWordCounts(const SpellingCounts& spellings,
                                      const icu::Collator& collator, std::stop_token stop,
                                      const char* language) {
    std::unordered_map<std::string, KeyedWord> words;
    for (const SpellingCount& met : spellings) {
        words[wordKey(met.spelling)].add(wordSpelling(met.spelling, language),
                                         Spelling{met.count, met.firstMet});
    }

    StandardWordCounts result;
    result.aToZ.reserve(words.size());
    for (auto& [key, word] : words) {
        result.aToZ.push_back({word.shown(), word.count, key});
    }
    platform::SortKeys keys(collator, result.aToZ.size());
    for (std::size_t i = 0; i < result.aToZ.size(); ++i) {
        if (i % 4096 == 0) {
            throwIfStopped(stop);
        }
        keys.add(result.aToZ[i].word);
    }
    std::vector<std::size_t> order(result.aToZ.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        if (keys[x] != keys[y]) {
            return keys[x] < keys[y];
        }
        const StandardWordCount& a = result.aToZ[x];
        const StandardWordCount& b = result.aToZ[y];
        return a.word != b.word ? a.word < b.word : a.key < b.key;
    });
    std::vector<StandardWordCount> sorted;
    sorted.reserve(order.size());
    for (const std::size_t k : order) {
        sorted.push_back(std::move(result.aToZ[k]));
    }
    result.aToZ = std::move(sorted);

    // Most frequent first, equal counts in the order above: positions are sorted, not the words
    // with their strings, and each word is copied once, to its place.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return result.aToZ[x].count > result.aToZ[y].count;
    });
    result.byFrequency.reserve(order.size());
    for (const std::size_t k : order) {
        result.byFrequency.push_back(result.aToZ[k]);
    }
    return result;
}
