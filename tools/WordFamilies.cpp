// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/WordFamilies.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// Endings after a stem as it is ("jump-ed") or with its silent e dropped ("mak-ing").
constexpr std::string_view Endings[] = {"s",    "es", "ed",  "d",   "ing",
                                        "ings", "er", "ers", "est", "ly"};
// Endings that turn a final y to i ("happ-ier", "cr-ied").
constexpr std::string_view YEndings[] = {"ies", "ied", "ier", "iers", "iest", "ily"};
constexpr std::size_t ShortestStem = 3;

// Words of the hash's held-out tenth that the rules' comments named as examples while the rules
// were written: they and their families were seen, so they are training words.
constexpr std::string_view NamedInRules[] = {"happier", "idea",   "jumped", "lying", "oasis",
                                             "radio",   "skiing", "stone",  "suit",  "wood"};

bool hashHeldOut(std::string_view word) {
    // FNV-1a: fixed, unlike std::hash, so the split is the same on every build.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : word) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash % 10 == 0;
}

bool isConsonant(char c) {
    return c >= 'a' && c <= 'z' && std::string_view("aeiou").find(c) == std::string_view::npos;
}

class DisjointSets {
public:
    explicit DisjointSets(std::size_t size) : parent_(size) {
        std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    }
    std::size_t root(std::size_t i) {
        while (parent_[i] != i) {
            parent_[i] = parent_[parent_[i]];
            i = parent_[i];
        }
        return i;
    }
    void join(std::size_t a, std::size_t b) { parent_[root(a)] = root(b); }

private:
    std::vector<std::size_t> parent_;
};

} // namespace

std::vector<std::string> possibleStems(std::string_view word) {
    std::vector<std::string> stems{std::string(word)};
    const auto add = [&](std::string stem) {
        if (stem.size() >= ShortestStem) {
            stems.push_back(std::move(stem));
        }
    };
    for (const std::string_view ending : Endings) {
        if (!word.ends_with(ending)) {
            continue;
        }
        const std::string_view base = word.substr(0, word.size() - ending.size());
        add(std::string(base));
        const bool vowelEnding = std::string_view("aeiou").find(ending[0]) != std::string::npos;
        if (vowelEnding) {
            add(std::string(base) + 'e');
            const std::size_t n = base.size();
            if (n >= 2 && base[n - 1] == base[n - 2] && isConsonant(base[n - 1])) {
                add(std::string(base.substr(0, n - 1)));
            }
        }
    }
    for (const std::string_view ending : YEndings) {
        if (word.ends_with(ending)) {
            add(std::string(word.substr(0, word.size() - ending.size())) + 'y');
        }
    }
    return stems;
}

WordFamilies::WordFamilies(const std::vector<std::string>& words) : words_(words) {
    std::sort(words_.begin(), words_.end());
    words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
    DisjointSets families(words_.size());
    std::unordered_map<std::string, std::size_t> firstWithStem;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        index_.emplace(words_[i], i);
        for (std::string& stem : possibleStems(words_[i])) {
            const auto [found, added] = firstWithStem.try_emplace(std::move(stem), i);
            if (!added) {
                families.join(i, found->second);
            }
        }
    }
    // Words are sorted, so the first word met of a family is its name.
    std::vector<std::size_t> nameOfRoot(words_.size(), words_.size());
    name_.resize(words_.size());
    heldOutByName_.assign(words_.size(), true);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        std::size_t& name = nameOfRoot[families.root(i)];
        if (name == words_.size()) {
            name = i;
        }
        name_[i] = name;
        const bool named = std::find(std::begin(NamedInRules), std::end(NamedInRules), words_[i]) !=
                           std::end(NamedInRules);
        if (named || !hashHeldOut(words_[i])) {
            heldOutByName_[name] = false;
        }
    }
}

bool WordFamilies::heldOut(std::string_view word) const {
    const auto found = index_.find(std::string(word));
    return found == index_.end() ? hashHeldOut(word) : heldOutByName_[name_[found->second]];
}

std::string_view WordFamilies::familyName(std::string_view word) const {
    const auto found = index_.find(std::string(word));
    return found == index_.end() ? word : std::string_view(words_[name_[found->second]]);
}
