// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardMeasurement.h"

#include "analysis/MeasurementCancelled.h"
#include "analysis/SentenceRules.h"
#include "analysis/UnicodeSegments.h"
#include "analysis/WordSyllables.h"
#include "system/ProcessorCores.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

// A text is cut into parts of whole paragraphs of about this many bytes, shared out among the
// threads: a thread holds one part at a time as UTF-16, and parts this small let the allocator
// reuse one part's memory for the next (parts of a megabyte, fresh pages each time, made the
// measurement twice as slow). A smaller text is measured on the calling thread alone.
constexpr std::size_t PartBytes = 256 * 1024;

// Words between two looks at the stop token.
constexpr std::int64_t WordsBetweenChecks = 4096;

// What a spelling of a word adds to the counts; worked out once per spelling.
struct WordFacts {
    bool capitalised = false;
    int letters = 0;
    int syllables = 0;
    int withoutEnding = 0;
};

WordFacts factsOf(std::u16string_view segment) {
    WordFacts facts;
    const auto length = static_cast<int32_t>(segment.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(segment.data(), i, length, c);
        if (u_isalpha(c) || u_isdigit(c)) {
            if (facts.letters == 0) {
                facts.capitalised = u_isupper(c) || u_istitle(c);
            }
            ++facts.letters;
        }
    }
    const WordSyllables counted = wordSyllables(wordKey(segment));
    facts.syllables = counted.syllables;
    facts.withoutEnding = counted.withoutEnding;
    return facts;
}

// The facts of every spelling met so far. A text repeats a few thousand spellings hundreds of
// thousands of times, so this lookup is on the hot path: open addressing over one array, the
// hash kept beside the key so that a probe rarely compares texts. The spellings are kept here,
// one after another, since the text they come from is measured a part at a time.
class SpellingFacts {
public:
    SpellingFacts() : slots_(1024) {}

    // order: where in the text the spelling is met (wordOrder), kept for its first time here.
    const WordFacts& of(std::u16string_view spelling, std::uint64_t order) {
        const std::uint64_t hash = hashOf(spelling);
        std::size_t at = hash & (slots_.size() - 1);
        for (;;) {
            Slot& slot = slots_[at];
            if (!slot.used) {
                break;
            }
            if (slot.hash == hash && sameText(slot, spelling)) {
                ++slot.count;
                return slot.facts;
            }
            at = (at + 1) & (slots_.size() - 1);
        }
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
            return of(spelling, order);
        }
        ++used_;
        slots_[at] =
            Slot{true, hash, spellings_.size(), spelling.size(), 1, order, factsOf(spelling)};
        spellings_.append(spelling);
        return slots_[at].facts;
    }

    // Every spelling met and how often, added to counts.
    void addCounts(SpellingCounts& counts) const {
        for (const Slot& slot : slots_) {
            if (slot.used) {
                counts.push_back(
                    {spellings_.substr(slot.at, slot.size), slot.count, slot.firstMet});
            }
        }
    }

private:
    struct Slot {
        bool used = false;
        std::uint64_t hash = 0;
        std::size_t at = 0; // in spellings_
        std::size_t size = 0;
        std::int64_t count = 0;
        std::uint64_t firstMet = 0;
        WordFacts facts;
    };

    bool sameText(const Slot& slot, std::u16string_view spelling) const {
        // Words are short: a plain loop, not a call of memcmp.
        return slot.size == spelling.size() &&
               std::equal(spelling.begin(), spelling.end(), spellings_.begin() + slot.at);
    }

    static std::uint64_t hashOf(std::u16string_view spelling) {
        std::uint64_t hash = 1469598103934665603ULL;
        for (const char16_t c : spelling) {
            hash = (hash ^ c) * 1099511628211ULL;
        }
        return hash ^ (hash >> 29);
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (Slot& slot : old) {
            if (slot.used) {
                std::size_t at = slot.hash & (slots_.size() - 1);
                while (slots_[at].used) {
                    at = (at + 1) & (slots_.size() - 1);
                }
                slots_[at] = slot;
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::u16string spellings_;
};

// The counts of whole paragraphs: a line that holds a word is one.
StandardCounts countParagraphs(std::u16string_view text, std::size_t part, SpellingFacts& known,
                               const std::stop_token& stop) {
    StandardCounts counts;
    if (text.empty()) {
        return counts;
    }
    const std::vector<int32_t> ends = sentenceEnds(text);
    WordSegmenter segmenter;
    const std::vector<WordSpan> words = segmenter.words(text);

    std::size_t nextEnd = 0; // the first sentence end after the last word's start
    int32_t lastEnd = -1;    // of the last word; none yet
    for (const WordSpan& word : words) {
        if (counts.words % WordsBetweenChecks == 0) {
            throwIfStopped(stop);
        }
        const WordFacts& facts = known.of(text.substr(word.start, word.end - word.start),
                                          wordOrder(part, static_cast<std::size_t>(counts.words)));
        bool startsLine = lastEnd < 0;
        for (int32_t i = std::max(lastEnd, 0); i < word.start && !startsLine; ++i) {
            startsLine = isLineEnd(text[i]);
        }
        bool startsSentence = startsLine;
        while (nextEnd < ends.size() && ends[nextEnd] <= word.start) {
            ++nextEnd;
            startsSentence = true;
        }
        lastEnd = word.end;
        counts.sentences += startsSentence ? 1 : 0;
        counts.paragraphs += startsLine ? 1 : 0;
        ++counts.words;
        counts.letters += facts.letters;
        counts.syllables += facts.syllables;
        if (facts.syllables >= 3) {
            ++counts.polysyllables;
            const bool properNoun = facts.capitalised && !startsSentence;
            counts.complexWords += (!properNoun && facts.withoutEnding >= 3) ? 1 : 0;
        }
    }
    return counts;
}

StandardCounts& operator+=(StandardCounts& total, const StandardCounts& part) {
    total.words += part.words;
    total.sentences += part.sentences;
    total.syllables += part.syllables;
    total.letters += part.letters;
    total.polysyllables += part.polysyllables;
    total.complexWords += part.complexWords;
    total.paragraphs += part.paragraphs;
    return total;
}

// What one thread measured: the counts of its parts and the spellings it met.
struct ThreadResult {
    StandardCounts counts;
    SpellingFacts known;
};

StandardMeasurement measureInParts(std::string_view text, SpellingCounts* spellings,
                                   const std::stop_token& stop) {
    // Paragraphs are measured apart from each other, so the text is measured in parts of whole
    // paragraphs: each thread holds one part at a time as UTF-16 with its words, and a long
    // text shares its parts out among threads.
    const std::size_t cores = processorCores();
    const std::vector<std::string_view> parts = paragraphParts(text, PartBytes);
    std::atomic<std::size_t> next{0};
    const auto measureSome = [&] {
        ThreadResult result;
        for (std::size_t k = next++; k < parts.size(); k = next++) {
            throwIfStopped(stop);
            result.counts += countParagraphs(utf16FromUtf8(parts[k]), k, result.known, stop);
        }
        return result;
    };
    std::vector<std::future<ThreadResult>> others;
    for (std::size_t k = 1; k < std::min(cores, parts.size()); ++k) {
        others.push_back(std::async(std::launch::async, measureSome));
    }
    std::vector<ThreadResult> results;
    results.push_back(measureSome());
    for (auto& other : others) {
        results.push_back(other.get());
    }
    StandardMeasurement measurement;
    for (const ThreadResult& result : results) {
        measurement.counts += result.counts;
        if (spellings != nullptr) {
            result.known.addCounts(*spellings);
        }
    }
    measurement.scores = readabilityScores(measurement.counts);
    return measurement;
}

} // namespace

StandardMeasurement measureStandard(std::string_view text, std::stop_token stop) {
    return measureInParts(text, nullptr, stop);
}

StandardMeasurement measureStandard(std::string_view text, SpellingCounts& spellings,
                                    std::stop_token stop) {
    return measureInParts(text, &spellings, stop);
}
