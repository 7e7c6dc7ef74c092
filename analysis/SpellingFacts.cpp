// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SpellingFacts.h"

#include "analysis/LyAdverbs.h"
#include "analysis/UnicodeSegments.h"
#include "analysis/WordSyllables.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

// Works out the letters, syllables and other facts of a word once per spelling and counts its
// repeats, in an open-addressed hash table. A lookup probes from the slot the hash's low bits name
// and either raises a count or fills a free slot, whose text is appended to one shared string. The
// number of slots stays a power of two, so a mask can wrap the index, and at most half are filled,
// so a probe always ends.
std::uint64_t hashOf(std::u16string_view spelling) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char16_t c : spelling) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    // The slot index takes only the low bits, so the high ones are mixed into them.
    return hash ^ (hash >> 29);
}

} // namespace

SpellingFacts::SpellingFacts(bool sentenceFacts) : sentenceFacts_(sentenceFacts), slots_(1024) {}

const WordFacts& SpellingFacts::of(std::u16string_view spelling, std::uint64_t order) {
    const std::uint64_t hash = hashOf(spelling);
    std::size_t at = hash & (slots_.size() - 1);
    for (;;) {
        Slot& slot = slots_[at];
        if (slot.size == 0) {
            break;
        }
        if (slot.hash == hash && sameText(slot, spelling)) {
            ++slot.count;
            return slot.facts;
        }
        at = (at + 1) & (slots_.size() - 1);
    }
    // Only a new spelling gets here: of 1024 slots the 512th is still filled, and the 513th
    // spelling doubles the table first.
    if ((used_ + 1) * 2 > slots_.size()) {
        grow();
        // Growing moves the slots, so the free place found above no longer holds and the probe
        // starts over.
        return of(spelling, order);
    }
    ++used_;
    // The offset kept is the string's size before the append below, so the two must stay in this
    // order.
    slots_[at] = Slot{hash,
                      static_cast<std::uint32_t>(spellings_.size()),
                      static_cast<std::uint32_t>(spelling.size()),
                      1,
                      order,
                      factsOf(spelling)};
    spellings_.append(spelling);
    return slots_[at].facts;
}

void SpellingFacts::addCounts(SpellingCounts& counts) const {
    for (const Slot& slot : slots_) {
        if (slot.size != 0) {
            counts.push_back({spellings_.substr(slot.at, slot.size), slot.count, slot.firstMet});
        }
    }
}

WordFacts SpellingFacts::factsOf(std::u16string_view spelling) const {
    WordFacts facts;
    const auto length = static_cast<int32_t>(spelling.size());
    bool capitalFirst = false;
    bool lowerAfterFirst = false;
    for (int32_t i = 0; i < length;) {
        const bool first = i == 0;
        UChar32 c = 0;
        U16_NEXT(spelling.data(), i, length, c);
        if (first) {
            capitalFirst = u_isupper(c) || u_istitle(c);
        } else {
            lowerAfterFirst = lowerAfterFirst || u_islower(c);
        }
        if (u_isalpha(c) || u_isdigit(c)) {
            // Marks before the first letter or digit are passed over; a digit there leaves the
            // word uncapitalised.
            if (facts.letters == 0) {
                facts.capitalised = u_isupper(c) || u_istitle(c);
            }
            ++facts.letters;
        }
    }
    const std::string key = wordKey(spelling);
    const WordSyllables counted = wordSyllables(key);
    facts.syllables = counted.syllables;
    facts.withoutEnding = counted.withoutEnding;
    if (sentenceFacts_) {
        facts.nameLike = capitalFirst && lowerAfterFirst;
        facts.adverb = isLyAdverb(key);
        facts.passive = passiveRole(key);
    }
    return facts;
}

bool SpellingFacts::sameText(const Slot& slot, std::u16string_view spelling) const {
    // Words are short: a plain loop, not a call of memcmp.
    return slot.size == spelling.size() &&
           std::equal(spelling.begin(), spelling.end(), spellings_.begin() + slot.at);
}

void SpellingFacts::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    // No texts are compared, since the old slots hold different spellings; offsets into spellings_
    // stay good.
    for (Slot& slot : old) {
        if (slot.size != 0) {
            std::size_t at = slot.hash & (slots_.size() - 1);
            while (slots_[at].size != 0) {
                at = (at + 1) & (slots_.size() - 1);
            }
            slots_[at] = slot;
        }
    }
}
