// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the analysis library only: the facts of each spelling of a word that the standard
// measurement and its sentence list use, worked out once per spelling.

#include "analysis/PassiveVoice.h"
#include "analysis/StandardMeasurement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct WordFacts {
    int letters = 0;
    int syllables = 0;
    int withoutEnding = 0;    // syllables less an ending -es, -ed or -ing (WordSyllables.h)
    bool capitalised = false; // the first letter or digit is a capital
    // For the sentence list only, and left out unless the table is asked for them:
    bool nameLike = false; // a capital first and a lower-case letter after it
    bool adverb = false;   // an -ly adverb (LyAdverbs.h)
    PassiveRole passive;
};

// The facts of every spelling met so far, and how often and where first each was met. A text
// repeats a few thousand spellings hundreds of thousands of times, so this lookup is on the
// hot path: open addressing over one array, the hash kept beside the key so that a probe
// rarely compares texts. The spellings are kept here, one after another, since the text they
// come from is measured a part at a time.
class SpellingFacts {
public:
    // sentenceFacts: whether the facts the sentence list needs are worked out too.
    explicit SpellingFacts(bool sentenceFacts);

    // order: where in the text the spelling is met (wordOrder), kept for its first time here.
    // The facts are good until the next call.
    const WordFacts& of(std::u16string_view spelling, std::uint64_t order);

    // Every spelling met and how often, added to counts.
    void addCounts(SpellingCounts& counts) const;

private:
    // 56 bytes: a spelling is never empty, so a size of 0 marks a free slot.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t at = 0; // in spellings_, which is shorter than the text measured
        std::uint32_t size = 0;
        std::int64_t count = 0;
        std::uint64_t firstMet = 0;
        WordFacts facts;
    };
    static_assert(sizeof(Slot) <= 56);

    WordFacts factsOf(std::u16string_view spelling) const;
    bool sameText(const Slot& slot, std::u16string_view spelling) const;
    void grow();

    bool sentenceFacts_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::u16string spellings_;
};
