// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PassiveVoice.h"

#include "analysis/LyAdverbs.h"

#include <algorithm>
#include <span>

namespace {

// Sorted, so that a look-up is a binary search.
constexpr std::string_view BeOrGet[] = {
    "am",  "are",    "aren't", "be",    "been", "being",  "get",  "gets",    "getting",
    "got", "gotten", "is",     "isn't", "was",  "wasn't", "were", "weren't",
};

// Irregular past participles that are no other common word of a sentence's shape after "be"
// ("gone" and "become" are left out: "He was gone" is no passive).
constexpr std::string_view IrregularParticiples[] = {
    "arisen",     "awoken",     "beaten",        "begun",     "bent",      "bet",
    "bidden",     "bitten",     "bled",          "blown",     "born",      "borne",
    "bought",     "bound",      "bred",          "broken",    "brought",   "built",
    "burnt",      "burst",      "cast",          "caught",    "chosen",    "clung",
    "cut",        "dealt",      "done",          "drawn",     "dreamt",    "driven",
    "dug",        "eaten",      "fed",           "felt",      "fled",      "flung",
    "forbidden",  "forecast",   "foregone",      "foreseen",  "forgiven",  "forgotten",
    "forsaken",   "fought",     "found",         "frozen",    "given",     "ground",
    "grown",      "heard",      "held",          "hidden",    "hit",       "hung",
    "hurt",       "kept",       "knelt",         "known",     "laid",      "lain",
    "leant",      "learnt",     "led",           "left",      "lent",      "let",
    "lit",        "lost",       "made",          "meant",     "met",       "mislaid",
    "misled",     "mistaken",   "misunderstood", "mown",      "overcome",  "overheard",
    "overlooked", "overridden", "overrun",       "overseen",  "overtaken", "overthrown",
    "paid",       "proven",     "put",           "quit",      "read",      "rebuilt",
    "redone",     "remade",     "rent",          "rewritten", "rid",       "ridden",
    "risen",      "rung",       "said",          "sawn",      "seen",      "sent",
    "set",        "sewn",       "shaken",        "shed",      "shorn",     "shot",
    "shown",      "shrunk",     "shut",          "slain",     "slit",      "slung",
    "smelt",      "sold",       "sought",        "sown",      "spat",      "sped",
    "spelt",      "spent",      "spilt",         "split",     "spoilt",    "spoken",
    "spread",     "sprung",     "spun",          "stolen",    "striven",   "struck",
    "strung",     "stuck",      "stung",         "sung",      "sunk",      "swept",
    "swollen",    "sworn",      "swum",          "swung",     "taken",     "taught",
    "thought",    "thrown",     "thrust",        "told",      "torn",      "trodden",
    "undergone",  "understood", "undertaken",    "undone",    "upheld",    "upset",
    "wed",        "wept",       "withdrawn",     "withheld",  "woken",     "won",
    "worn",       "wound",      "woven",         "written",   "wrung",
};

// Words ending in "-ed" that are no participle: adjectives, nouns and verbs in their plain
// form ("was naked", "is a need").
constexpr std::string_view EdNonParticiples[] = {
    "bleed",   "breed",   "creed", "crooked", "deed",   "dogged",   "embed",   "exceed", "feed",
    "greed",   "hatred",  "heed",  "hundred", "indeed", "jagged",   "kindred", "naked",  "need",
    "proceed", "ragged",  "reed",  "rugged",  "sacred", "seed",     "shred",   "sled",   "speed",
    "steed",   "succeed", "tweed", "weed",    "wicked", "wretched",
};

// Adverbs other than -ly ones that commonly stand inside a passive phrase ("was never seen").
constexpr std::string_view InnerAdverbs[] = {
    "already", "also", "always", "ever", "just", "never", "not", "often", "once", "soon", "still",
};

// The match is exact, byte for byte, so key must come case-folded as the lists are: "Was" would
// not be found. The list must be sorted, which the assertions below check.
bool listed(std::span<const std::string_view> list, std::string_view key) {
    return std::ranges::binary_search(list, key);
}

// On an unsorted list a binary search misses words without any sign of it. A word added out of
// place therefore stops the build here instead of quietly going unrecognised.
static_assert(std::ranges::is_sorted(BeOrGet));
static_assert(std::ranges::is_sorted(IrregularParticiples));
static_assert(std::ranges::is_sorted(EdNonParticiples));
static_assert(std::ranges::is_sorted(InnerAdverbs));

// The typographic apostrophe is straight in a key, and a contraction with "are" or "am" is a
// form of "be" as it stands ("they're", "I'm").
bool isBeContraction(std::string_view key) {
    return key.size() > 3 && (key.ends_with("'re") || key.ends_with("'m"));
}

bool isInnerAdverb(std::string_view key) {
    return listed(InnerAdverbs, key) || isLyAdverb(key);
}

} // namespace

bool isBeOrGet(std::string_view key) {
    return listed(BeOrGet, key) || isBeContraction(key);
}

// The irregular list comes first because some of its words would fail the "-ed" rule below: "fed"
// and "led" have only three letters.
bool isPastParticiple(std::string_view key) {
    if (listed(IrregularParticiples, key)) {
        return true;
    }
    // Four letters keep out "red" and "bed". "need" passes both the length and the ending, and
    // only the list of exceptions rejects it; "used" passes all three tests.
    return key.size() >= 4 && key.ends_with("ed") && !listed(EdNonParticiples, key);
}

// The roles do not exclude each other. "being" gets both beOrGet and being, so it can open a
// phrase ("being built") or stand inside one ("was being built").
PassiveRole passiveRole(std::string_view key) {
    return {.beOrGet = isBeOrGet(key),
            .being = key == "being",
            .participle = isPastParticiple(key),
            .innerAdverb = isInnerAdverb(key)};
}

// Tries each form of "be" or "get" as a start and looks ahead from it. In "The doors were never
// closed" the start is 2, "never" at 3 is let through as the one adverb, and "closed" at 4 gives
// {2, 4}. As at most "being" and one adverb are let through, a start looks at no more than three
// words, and the work stays linear in the length of the sentence.
std::vector<PassivePhrase> passivePhrases(std::span<const PassiveWord> words) {
    std::vector<PassivePhrase> phrases;
    for (std::size_t first = 0; first < words.size(); ++first) {
        if (!words[first].role.beOrGet) {
            continue;
        }
        // Each may be used once, in either order: "was not being built" and "was being quietly
        // built" both match, but the second adverb in "was never really built" ends the attempt.
        bool being = false;
        bool adverb = false;
        // followsBlanks is asked of the words behind the start, not of the start itself: a comma
        // before "was" does no harm, one after it ends the phrase.
        for (std::size_t at = first + 1; at < words.size() && words[at].followsBlanks; ++at) {
            const PassiveWord& word = words[at];
            // "fred" has the shape of a participle, so only the capital keeps "It was Fred" out.
            // It then falls through to the last branch and ends the attempt.
            if (!word.capitalised && word.role.participle) {
                phrases.push_back({first, at});
                // The outer loop's increment goes on behind the participle, which keeps phrases
                // from overlapping.
                first = at;
                break;
            }
            if (word.role.being && !being) {
                being = true;
            } else if (word.role.innerAdverb && !adverb) {
                adverb = true;
            } else {
                // first stays where it is, so the words just looked at are still tried as starts.
                // In "is what was built" the start at 0 fails on "what", and the one at 2 gives
                // {2, 3}.
                break;
            }
        }
    }
    return phrases;
}
