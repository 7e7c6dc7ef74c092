// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace textgen {
namespace {

// Roughly in the order of their frequency in written English, with a few contractions and
// compounds so that apostrophes and hyphens occur inside words.
constexpr std::array<std::string_view, 160> CommonWords{
    "the",   "of",         "and",     "to",    "a",        "in",      "is",      "it",    "that",
    "was",   "he",         "for",     "on",    "are",      "as",      "with",    "his",   "they",
    "i",     "at",         "be",      "this",  "have",     "from",    "or",      "one",   "had",
    "by",    "word",       "but",     "not",   "what",     "all",     "were",    "we",    "when",
    "your",  "can",        "said",    "there", "use",      "an",      "each",    "which", "she",
    "do",    "how",        "their",   "if",    "will",     "up",      "other",   "about", "out",
    "many",  "then",       "them",    "these", "so",       "some",    "her",     "would", "make",
    "like",  "him",        "into",    "time",  "has",      "look",    "two",     "more",  "write",
    "go",    "see",        "number",  "no",    "way",      "could",   "people",  "my",    "than",
    "first", "water",      "been",    "call",  "who",      "oil",     "its",     "now",   "find",
    "long",  "down",       "day",     "did",   "get",      "come",    "made",    "may",   "part",
    "over",  "new",        "sound",   "take",  "only",     "little",  "work",    "know",  "place",
    "year",  "live",       "me",      "back",  "give",     "most",    "very",    "after", "thing",
    "our",   "just",       "name",    "good",  "sentence", "man",     "think",   "say",   "great",
    "where", "help",       "through", "much",  "before",   "line",    "right",   "too",   "mean",
    "old",   "any",        "same",    "tell",  "boy",      "follow",  "came",    "want",  "show",
    "also",  "around",     "form",    "three", "small",    "set",     "don't",   "it's",  "table",
    "house", "well-known", "isn't",   "world", "story",    "teacher", "o'clock",
};

constexpr std::array<std::string_view, 43> Onsets{
    "b",  "bl", "br", "c",  "ch", "cl", "cr", "d",  "dr", "f",  "fl", "fr", "g",  "gl", "gr",
    "h",  "j",  "k",  "l",  "m",  "n",  "p",  "pl", "pr", "qu", "r",  "s",  "sc", "sh", "sl",
    "sm", "sn", "sp", "st", "t",  "th", "tr", "v",  "w",  "wh", "y",  "z",  "",
};
// a, e and o are listed twice: pick chooses an index, so a repeat raises the share of that vowel
// without a table of weights.
constexpr std::array<std::string_view, 14> Nuclei{
    "a", "e", "i", "o", "u", "a", "e", "o", "ai", "ea", "ee", "oo", "ou", "oa",
};
constexpr std::array<std::string_view, 16> Codas{
    "", "", "", "", "n", "r", "s", "t", "l", "m", "nd", "st", "ng", "ck", "rt", "ll",
};

template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& choices, SeededRandom& random) {
    return choices[static_cast<std::size_t>(random.between(0, static_cast<int>(N) - 1))];
}

std::string madeUpWord(SeededRandom& random) {
    // Mostly one to three syllables, as in running English prose.
    const double roll = random.uniform();
    const int syllables = roll < 0.3 ? 1 : roll < 0.7 ? 2 : roll < 0.92 ? 3 : 4;
    std::string word;
    for (int s = 0; s < syllables; ++s) {
        // Separate statements fix the order of the draws. Calls joined with + in one expression
        // could be evaluated in either order, and a seed could then give different words with
        // another compiler.
        word += pick(Onsets, random);
        word += pick(Nuclei, random);
        // The last syllable skips the chance draw altogether, so swapping the two conditions would
        // shift the later draws and change the words a seed gives.
        if (s + 1 == syllables || random.chance(0.3)) {
            word += pick(Codas, random);
        }
    }
    return word;
}

} // namespace

// Fills words_ by rank, common words first, and cumulative_ with the running sum of their weights,
// index for index. Made-up words draw from the caller's generator and so move it on: how many are
// needed affects what the caller draws afterwards. A size of 0 becomes 1, as draw needs at least
// one entry.
Vocabulary::Vocabulary(std::size_t size, double exponent, SeededRandom& random) {
    size = std::max<std::size_t>(size, 1);
    std::unordered_set<std::string> taken;
    for (const std::string_view common : CommonWords) {
        if (words_.size() == size) {
            break;
        }
        words_.emplace_back(common);
        taken.emplace(common);
    }
    while (words_.size() < size) {
        std::string word = madeUpWord(random);
        // insert copies the word, so it can still be moved from below. A duplicate is dropped and
        // the loop draws again.
        if (taken.insert(word).second) {
            words_.push_back(std::move(word));
        }
    }
    cumulative_.reserve(words_.size());
    double total = 0;
    for (std::size_t rank = 1; rank <= words_.size(); ++rank) {
        // With exponent 1 the weights 1, 1/2 and 1/3 give sums of 1, 1.5 and about 1.83; exponent
        // 0 gives equal weights.
        total += 1.0 / std::pow(static_cast<double>(rank), exponent);
        cumulative_.push_back(total);
    }
}

// Scales one random number to the total weight and finds the first sum above it by binary search,
// so a word's share follows its weight. With the sums 1, 1.5 and 1.83 a target of 1.2 gives index
// 1, the second word. The reference points into words_ and must not outlive the vocabulary.
const std::string& Vocabulary::draw(SeededRandom& random) const {
    const double target = random.uniform() * cumulative_.back();
    const auto at = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
    // upper_bound returns the end when the target is not below the last sum; the limit turns that
    // into the last word.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(at - cumulative_.begin()),
                                             words_.size() - 1);
    return words_[index];
}

} // namespace textgen
