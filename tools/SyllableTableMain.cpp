// SPDX-License-Identifier: GPL-3.0-or-later
// The syllable counter's table and its figures against the CMU Pronouncing Dictionary.
//
//   syllable-table table DICTIONARY OUT            writes the table (analysis/SyllableTable.inc)
//   syllable-table figures DICTIONARY [--held-out] [--outside WORDS]
//                                                  table coverage, the rules on the training
//                                                  families, and when asked on the held-out ones
//                                                  and on WORDS ("word count" lines)
//   syllable-table misses DICTIONARY [N]           N of the rules' misses on the training words
//   syllable-table side DICTIONARY WORD...         whether each word is training or held out
//
// DICTIONARY is the index.js of the npm package cmu-pronouncing-dictionary or a plain cmudict
// file. A count is right when it equals that of the dictionary's first pronunciation ("any"
// also accepts its other pronunciations). The held-out families are for judging the rules
// only: never look at their misses to write or tune a rule.

#include "analysis/EnglishSyllables.h"
#include "tools/CmuDictionary.h"
#include "tools/SyllableExceptions.h"
#include "tools/WordFamilies.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Measures the syllable counter and its spelling rules against a loaded dictionary, or writes the
// counter's exception table. main checks the arguments, loads the dictionary and hands the entries
// to one command function, whose return value becomes the exit status. figures, misses and side
// each build WordFamilies from the same alphabeticWords list, which keeps their split into
// training and held-out words identical. Tally gathers the hits that figures prints, and
// exceptions from the commands end as one message in main.
struct Tally {
    long words = 0;
    long first = 0;
    long any = 0;

    void add(int expected, const std::vector<int>& variants, int counted) {
        ++words;
        first += counted == expected ? 1 : 0;
        // With variants {2, 3} and 2 expected, a count of 3 raises any but not first. Loaded
        // entries list their first pronunciation among the variants, so for them any is never
        // below first.
        any += std::find(variants.begin(), variants.end(), counted) != variants.end() ? 1 : 0;
    }
    void print(std::string_view what) const {
        // An empty tally is divided by 1, so it prints 0.00% instead of dividing zero by zero.
        const double total = words > 0 ? static_cast<double>(words) : 1.0;
        std::printf("%-48s %7ld words  %6.2f%% first pronunciation  %6.2f%% any\n",
                    std::string(what).c_str(), words, 100.0 * static_cast<double>(first) / total,
                    100.0 * static_cast<double>(any) / total);
    }
};

// The split depends on the whole list: one training word puts its entire family on the training
// side, so leaving words out here could move others to the held-out side.
std::vector<std::string> alphabeticWords(const std::vector<cmudict::Entry>& entries) {
    std::vector<std::string> words;
    for (const auto& entry : entries) {
        if (cmudict::isAlphabetic(entry.word)) {
            words.push_back(entry.word);
        }
    }
    return words;
}

// Held-out words with a form among the training words that differs only by an ending (the
// shorter of the two three letters or more): none, when the families keep each stem and its
// inflections on one side. Counted apart from the families, by plain spelling.
long heldOutWithTrainingSibling(const WordFamilies& families, const std::set<std::string>& words) {
    static constexpr std::string_view endings[] = {"s", "es", "ed", "d", "ing", "er", "ers", "ly"};
    const auto isTraining = [&](const std::string& w) {
        // heldOut also answers for strings outside the dictionary, from their hash alone, so
        // membership has to be tested as well.
        return w.size() >= 3 && words.contains(w) && !families.heldOut(w);
    };
    long count = 0;
    for (const std::string& word : words) {
        if (!families.heldOut(word)) {
            continue;
        }
        bool sibling = false;
        for (const std::string_view ending : endings) {
            // Looks both ways: "jump" finds "jumped" by adding an ending, "jumped" finds "jump" by
            // removing one. The length tests fall on the shorter form in each case, and a hit from
            // an earlier ending is kept, so a word counts once however many siblings it has.
            sibling =
                sibling || (word.size() >= 3 && isTraining(word + std::string(ending))) ||
                (word.ends_with(ending) && isTraining(word.substr(0, word.size() - ending.size())));
        }
        count += sibling ? 1 : 0;
    }
    return count;
}

struct OutsideWord {
    std::string word;
    int syllables = 0;
};

// "word count" lines; blank lines and lines starting with # are skipped.
std::vector<OutsideWord> readOutsideWords(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be opened");
    }
    std::vector<OutsideWord> words;
    std::string line;
    // The number also rises for skipped lines, so the error message names the line's real place in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        OutsideWord word;
        std::string rest;
        // Reading a third field has to fail: "cat 1" is accepted, while "cat", "cat 0" and "cat 1
        // x" throw. One bad line rejects the whole list.
        if (!(fields >> word.word >> word.syllables) || (fields >> rest) || word.syllables < 1) {
            throw std::runtime_error(path + ":" + std::to_string(number) +
                                     ": not a word and its syllables");
        }
        words.push_back(std::move(word));
    }
    return words;
}

int figures(const std::vector<cmudict::Entry>& entries, bool withHeldOut,
            const std::string& outsidePath) {
    const WordFamilies families(alphabeticWords(entries));
    Tally coverage;
    Tally apostrophes;
    Tally training;
    Tally held;
    std::set<std::string> words;
    for (const auto& entry : entries) {
        if (cmudict::isAlphabetic(entry.word)) {
            words.insert(entry.word);
            coverage.add(entry.syllables, entry.variants, englishSyllables(entry.word));
            // The rules' result is kept apart from the counter's, because the table would hide the
            // rules' misses.
            const int byRules = syllablesByRules(entry.word);
            (families.heldOut(entry.word) ? held : training)
                .add(entry.syllables, entry.variants, byRules);
        } else if (cmudict::isCountedWord(entry.word)) {
            apostrophes.add(entry.syllables, entry.variants, englishSyllables(entry.word));
        }
    }
    std::printf("Table coverage (the table holds every word the rules miss, so this is 100%% by "
                "construction):\n");
    coverage.print("  counter (table and rules), alphabetic words");
    apostrophes.print("  counter, words with an apostrophe");
    std::printf("The spelling rules alone:\n");
    training.print("  rules, training families");
    // The held-out tally is always filled but shown only on request, so an ordinary run while
    // tuning the rules does not reveal it.
    if (withHeldOut) {
        held.print("  rules, held-out families");
        // The keys are views of strings owned by families, since each word here is one of its
        // members; families must therefore outlive this map.
        std::map<std::string_view, long> heldFamilies;
        for (const std::string& word : words) {
            if (families.heldOut(word)) {
                ++heldFamilies[families.familyName(word)];
            }
        }
        const auto single = std::count_if(heldFamilies.begin(), heldFamilies.end(),
                                          [](const auto& family) { return family.second == 1; });
        std::printf("  held-out families: %zu, %ld of them of one word\n", heldFamilies.size(),
                    static_cast<long>(single));
        std::printf("  held-out words with an inflection among the training words: %ld\n",
                    heldOutWithTrainingSibling(families, words));
    }
    if (!outsidePath.empty()) {
        Tally outside;
        long inDictionary = 0;
        for (const OutsideWord& word : readOutsideWords(outsidePath)) {
            if (words.contains(word.word)) {
                ++inDictionary;
                continue;
            }
            // An outside word has a single accepted count, so its two percentages come out equal.
            outside.add(word.syllables, {word.syllables}, englishSyllables(word.word));
        }
        outside.print("  counter, words outside the dictionary");
        if (inDictionary > 0) {
            std::printf("  (%ld words of that list are in the dictionary and were left out)\n",
                        inDictionary);
        }
    }
    return 0;
}

int misses(const std::vector<cmudict::Entry>& entries, long limit) {
    const WordFamilies families(alphabeticWords(entries));
    long shown = 0;
    for (const auto& entry : entries) {
        if (!cmudict::isAlphabetic(entry.word) || families.heldOut(entry.word)) {
            continue;
        }
        const int counted = syllablesByRules(entry.word);
        // shown rises only on a miss, because the && skips it otherwise. The limit stops the
        // printing, not the loop, and a limit of zero or less prints nothing.
        if (counted != entry.syllables && shown++ < limit) {
            std::printf("%s %d (dictionary %d)\n", entry.word.c_str(), counted, entry.syllables);
        }
    }
    return 0;
}

int side(const std::vector<cmudict::Entry>& entries, const std::vector<std::string>& asked) {
    const WordFamilies families(alphabeticWords(entries));
    std::set<std::string> words;
    // Takes in every entry, while families knows the alphabetic ones only. A dictionary word such
    // as "don't" thus gets its side from its own hash and is named as its own family.
    for (const auto& entry : entries) {
        words.insert(entry.word);
    }
    for (const std::string& word : asked) {
        // Membership is tested first because heldOut would give a side to an unknown word too.
        const char* where = !words.contains(word)    ? "not in the dictionary"
                            : families.heldOut(word) ? "held out"
                                                     : "training";
        std::printf("%s: %s (family %s)\n", word.c_str(), where,
                    std::string(families.familyName(word)).c_str());
    }
    return 0;
}

int table(const std::vector<cmudict::Entry>& entries, const std::string& out) {
    // The table is worked out before the output is opened, since opening empties an existing file;
    // an exception here leaves the old table in place.
    const SyllableExceptions exceptions = syllableExceptions(entries);
    // Binary mode writes newlines untranslated, so the bytes do not vary with the platform.
    std::ofstream file(out, std::ios::binary);
    file << syllableTableText(exceptions);
    // Closing flushes what is still buffered, so the test below also catches a failure in the last
    // write, such as a full disk.
    file.close();
    if (!file) {
        std::cerr << "syllable-table: " << out << ": cannot be written\n";
        return 1;
    }
    std::cerr << exceptions.size() << " words written to " << out << "\n";
    return 0;
}

int usage() {
    std::cerr << "usage: syllable-table table DICTIONARY OUT\n"
                 "       syllable-table figures DICTIONARY [--held-out] [--outside WORDS]\n"
                 "       syllable-table misses DICTIONARY [N]\n"
                 "       syllable-table side DICTIONARY WORD...\n";
    // Status 2 marks a wrong call; a run that fails returns 1.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Each command needs its name and DICTIONARY; args[1] and args.begin() + 2 below rely on this
    // check.
    if (args.size() < 2) {
        return usage();
    }
    try {
        const std::string& command = args[0];
        if (command == "table" && args.size() == 3) {
            return table(cmudict::load(args[1]), args[2]);
        }
        if (command == "figures") {
            bool withHeldOut = false;
            std::string outside;
            // Options are checked before the dictionary is loaded. A final --outside without a
            // path ends in the usage text, and of several paths the last one counts.
            for (std::size_t i = 2; i < args.size(); ++i) {
                if (args[i] == "--held-out") {
                    withHeldOut = true;
                } else if (args[i] == "--outside" && i + 1 < args.size()) {
                    outside = args[++i];
                } else {
                    return usage();
                }
            }
            return figures(cmudict::load(args[1]), withHeldOut, outside);
        }
        if (command == "misses" && args.size() <= 3) {
            // strtol returns 0 for text that does not start with a number, so such an N lists no
            // misses.
            return misses(cmudict::load(args[1]),
                          args.size() == 3 ? std::strtol(args[2].c_str(), nullptr, 10) : 100);
        }
        if (command == "side") {
            return side(cmudict::load(args[1]), {args.begin() + 2, args.end()});
        }
        // Reached by an unknown command, and by table or misses with the wrong number of
        // arguments.
        return usage();
    } catch (const std::exception& error) {
        std::cerr << "syllable-table: " << error.what() << "\n";
        return 1;
    }
}
