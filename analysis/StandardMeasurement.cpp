// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardMeasurement.h"

#include "analysis/SentenceRules.h"
#include "analysis/UnicodeSegments.h"
#include "analysis/WordSyllables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

// Below this many UTF-16 units a text is measured on the calling thread alone.
constexpr std::size_t PartSize = 256 * 1024;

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
// hash kept beside the key so that a probe rarely compares texts.
class SpellingFacts {
public:
    SpellingFacts() : slots_(1024) {}

    const WordFacts& of(std::u16string_view spelling) {
        const std::uint64_t hash = hashOf(spelling);
        std::size_t at = hash & (slots_.size() - 1);
        for (;;) {
            Slot& slot = slots_[at];
            if (!slot.used) {
                break;
            }
            if (slot.hash == hash && sameText(slot.spelling, spelling)) {
                return slot.facts;
            }
            at = (at + 1) & (slots_.size() - 1);
        }
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
            return of(spelling);
        }
        ++used_;
        slots_[at] = Slot{true, hash, spelling, factsOf(spelling)};
        return slots_[at].facts;
    }

private:
    struct Slot {
        bool used = false;
        std::uint64_t hash = 0;
        std::u16string_view spelling;
        WordFacts facts;
    };

    static bool sameText(std::u16string_view a, std::u16string_view b) {
        return a.size() == b.size() &&
               std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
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
};

// The counts of whole paragraphs: a line that holds a word is one.
StandardCounts countParagraphs(std::u16string_view text) {
    StandardCounts counts;
    if (text.empty()) {
        return counts;
    }
    const std::vector<int32_t> ends = sentenceEnds(text);
    WordSegmenter segmenter;
    const std::vector<WordSpan> words = segmenter.words(text);

    SpellingFacts known;
    std::size_t nextEnd = 0; // the first sentence end after the last word's start
    int32_t lastEnd = -1;    // of the last word; none yet
    for (const WordSpan& word : words) {
        const WordFacts& facts = known.of(text.substr(word.start, word.end - word.start));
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

// Where to cut the text into parts of whole paragraphs: just after line ends.
std::vector<std::size_t> partStarts(std::u16string_view text, std::size_t parts) {
    std::vector<std::size_t> starts{0};
    for (std::size_t k = 1; k < parts; ++k) {
        std::size_t at = std::max(text.size() * k / parts, starts.back());
        while (at < text.size() && !isLineEnd(text[at])) {
            ++at;
        }
        while (at < text.size() && isLineEnd(text[at])) {
            ++at;
        }
        if (at < text.size() && at > starts.back()) {
            starts.push_back(at);
        }
    }
    return starts;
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

} // namespace

StandardMeasurement measureStandard(std::string_view text) {
    const std::u16string unicode = utf16FromUtf8(text);
    const std::u16string_view all(unicode);

    // Paragraphs are measured apart from each other, so a long text is measured in parts at
    // line ends, each on a thread of its own.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t parts = std::min(cores, all.size() / PartSize + 1);
    const std::vector<std::size_t> starts = partStarts(all, parts);
    std::vector<std::future<StandardCounts>> others;
    for (std::size_t k = 1; k < starts.size(); ++k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : all.size();
        others.push_back(std::async(std::launch::async, countParagraphs,
                                    all.substr(starts[k], end - starts[k])));
    }
    const std::size_t firstEnd = starts.size() > 1 ? starts[1] : all.size();
    StandardMeasurement measurement;
    measurement.counts = countParagraphs(all.substr(0, firstEnd));
    for (auto& other : others) {
        measurement.counts += other.get();
    }
    measurement.scores = readabilityScores(measurement.counts);
    return measurement;
}
