// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardWordCounts.h"

#include "analysis/MeasurementCancelled.h"
#include "analysis/UnicodeSegments.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <unicode/coll.h>
#include <unicode/unistr.h>

namespace {

std::string sortKey(const icu::Collator& collator, const std::string& word) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(word);
    std::string key(static_cast<std::size_t>(text.length()) * 4 + 16, '\0');
    for (;;) {
        const int32_t need = collator.getSortKey(text, reinterpret_cast<uint8_t*>(key.data()),
                                                 static_cast<int32_t>(key.size()));
        if (need <= static_cast<int32_t>(key.size())) {
            key.resize(need > 0 ? static_cast<std::size_t>(need) - 1 : 0);
            return key;
        }
        key.resize(static_cast<std::size_t>(need));
    }
}

} // namespace

StandardWordCounts standardWordCounts(std::string_view text, const icu::Collator& collator,
                                      std::stop_token stop) {
    WordSegmenter segmenter;
    SpellingCounts spellings;
    // A part of the text at a time as UTF-16; a part repeats a few thousand spellings.
    for (const std::string_view part : paragraphParts(text)) {
        throwIfStopped(stop);
        const std::u16string unicode = utf16FromUtf8(part);
        const std::u16string_view all(unicode);
        std::unordered_map<std::u16string_view, std::int64_t> inPart;
        for (const WordSpan& word : segmenter.words(all)) {
            ++inPart[all.substr(word.start, word.end - word.start)];
        }
        for (const auto& [spelling, count] : inPart) {
            spellings.emplace_back(spelling, count);
        }
    }
    return standardWordCounts(spellings, collator, stop);
}

StandardWordCounts standardWordCounts(const SpellingCounts& spellings,
                                      const icu::Collator& collator, std::stop_token stop) {
    std::unordered_map<std::string, std::int64_t> counts;
    for (const auto& [spelling, count] : spellings) {
        counts[wordKey(spelling)] += count;
    }

    StandardWordCounts result;
    result.aToZ.reserve(counts.size());
    for (auto& [word, count] : counts) {
        result.aToZ.push_back({word, count});
    }
    std::vector<std::string> keys;
    keys.reserve(result.aToZ.size());
    for (const auto& entry : result.aToZ) {
        if (keys.size() % 4096 == 0) {
            throwIfStopped(stop);
        }
        keys.push_back(sortKey(collator, entry.word));
    }
    std::vector<std::size_t> order(result.aToZ.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        if (keys[x] != keys[y]) {
            return keys[x] < keys[y];
        }
        return result.aToZ[x].word < result.aToZ[y].word;
    });
    std::vector<StandardWordCount> sorted;
    sorted.reserve(order.size());
    for (const std::size_t k : order) {
        sorted.push_back(std::move(result.aToZ[k]));
    }
    result.aToZ = std::move(sorted);

    result.byFrequency = result.aToZ;
    std::stable_sort(
        result.byFrequency.begin(), result.byFrequency.end(),
        [](const StandardWordCount& a, const StandardWordCount& b) { return a.count > b.count; });
    return result;
}
