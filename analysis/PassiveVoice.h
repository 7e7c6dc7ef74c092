// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Passive voice as a writer's aid, not grammar: a form of "be" or "get" ("is", "were",
// "been", "being", "wasn't", "they're", "got", "gets" ...), then at most "being" and one "not"
// or adverb ("never", "also", an -ly adverb ...), then a past participle: a word of four
// letters or more ending in "-ed" that is no adjective or noun of that shape ("naked",
// "hundred", "need"), or an irregular participle ("written", "built", "taken", "known" ...).
// "The doors were closed", "It was never built", "have been analysed" are passive; "She was
// happy" is not. The words must follow each other with only blanks between, so a comma breaks
// a phrase. A participle written with a capital and lower case after it is a name ("It was
// Fred"), not a participle.

// What a word may be in a passive phrase, from its key (case-folded, see wordKey): worked out
// once for each spelling of a text, not for each word.
struct PassiveRole {
    bool beOrGet = false;
    bool being = false;
    bool participle = false;
    bool innerAdverb = false; // "not", "never", an -ly adverb ...
};
PassiveRole passiveRole(std::string_view key);

struct PassiveWord {
    PassiveRole role;
    bool capitalised = false;   // a capital first and a lower-case letter after it
    bool followsBlanks = false; // only blanks between it and the word before
};

// A phrase as the indexes of its first and last word.
struct PassivePhrase {
    std::size_t first = 0;
    std::size_t last = 0;

    bool operator==(const PassivePhrase&) const = default;
};

// The passive phrases of one sentence's words, in order; they never overlap.
std::vector<PassivePhrase> passivePhrases(std::span<const PassiveWord> words);

// Parts of the rule.
bool isBeOrGet(std::string_view key);
bool isPastParticiple(std::string_view key);
