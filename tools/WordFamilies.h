// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Words grouped into families: a stem with its inflections (-s, -es, -ed, -d, -ing, -ings, -er,
// -ers, -est, -ly, and -ies, -ied, -ier, -iers, -iest, -ily for a final y), spelled with the
// usual changes (a silent e dropped, a final consonant doubled, y turned to i). Two words are
// of one family when each is the other's stem or an inflection of it, or both are inflections
// of one stem of three letters or more, whether the dictionary holds that stem or not; families
// join through shared members, so no word is ever apart from its inflections.
class WordFamilies {
public:
    explicit WordFamilies(const std::vector<std::string>& words);

    // The first word of the family in byte order, the same for each member; the word itself
    // when it is not among the words.
    std::string_view familyName(std::string_view word) const;

    // The held-out side of the split, for judging the rules and nothing else: a family is held
    // out when the FNV-1a hash of each of its words is 0 modulo 10 (the words the rules were
    // never tuned on, before families were drawn) and none of its words is one that a rule's
    // comment once named. The same on every run and build.
    bool heldOut(std::string_view word) const;

private:
    std::vector<std::string> words_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::size_t> name_;   // index of each word's family name
    std::vector<bool> heldOutByName_; // by the index of a family's name
};

// The stems a word may be an inflection of, the word itself first ("stopped": "stopped",
// "stopp", "stoppe", "stop").
std::vector<std::string> possibleStems(std::string_view word);
