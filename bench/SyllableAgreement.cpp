// SPDX-License-Identifier: GPL-3.0-or-later
// How often the syllable counter agrees with the CMU Pronouncing Dictionary, and the generator
// of the counter's table of exceptions.
//
//   syllable_agreement DICTIONARY                 agreement of the counter and of the rules
//   syllable_agreement DICTIONARY --misses N      N of the rules' misses on the training words
//   syllable_agreement DICTIONARY --table OUT     writes the table (analysis/SyllableTable.cpp)
//
// DICTIONARY is the index.js of the npm package cmu-pronouncing-dictionary or a plain cmudict
// file. The rules are judged on the alphabetic words (letters a to z only) and, apart, on the
// one word in ten held out from tuning them; a word agrees when the count equals that of the
// dictionary's first pronunciation ("any" also accepts its other pronunciations).

#include "analysis/EnglishSyllables.h"
#include "bench/CmuDictionary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Tally {
    long words = 0;
    long first = 0;
    long any = 0;

    void add(const cmudict::Entry& entry, int counted) {
        ++words;
        first += counted == entry.syllables ? 1 : 0;
        any +=
            std::find(entry.variants.begin(), entry.variants.end(), counted) != entry.variants.end()
                ? 1
                : 0;
    }
    void print(std::string_view what) const {
        std::printf("%-44s %7ld words  %6.2f%% first pronunciation  %6.2f%% any\n",
                    std::string(what).c_str(), words, 100.0 * first / words, 100.0 * any / words);
    }
};

bool isTableWord(const std::string& word) {
    return !word.empty() && word.front() != '\'' && word.back() != '\'' &&
           std::all_of(word.begin(), word.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

int agreement(const std::vector<cmudict::Entry>& entries) {
    Tally full;
    Tally rules;
    Tally heldOut;
    Tally training;
    Tally apostrophes;
    for (const auto& entry : entries) {
        if (cmudict::isAlphabetic(entry.word)) {
            full.add(entry, englishSyllables(entry.word));
            const int byRules = syllablesByRules(entry.word);
            rules.add(entry, byRules);
            (cmudict::isHeldOut(entry.word) ? heldOut : training).add(entry, byRules);
        } else if (isTableWord(entry.word)) {
            apostrophes.add(entry, englishSyllables(entry.word));
        }
    }
    full.print("counter (table and rules), alphabetic words");
    apostrophes.print("counter, words with an apostrophe");
    rules.print("rules alone, alphabetic words");
    training.print("rules alone, training words");
    heldOut.print("rules alone, held-out words");
    return 0;
}

int misses(const std::vector<cmudict::Entry>& entries, long limit) {
    std::map<std::string, long> byEnding;
    long shown = 0;
    for (const auto& entry : entries) {
        if (!cmudict::isAlphabetic(entry.word) || cmudict::isHeldOut(entry.word)) {
            continue;
        }
        const int counted = syllablesByRules(entry.word);
        if (counted == entry.syllables) {
            continue;
        }
        const std::string& w = entry.word;
        ++byEnding[(w.size() > 3 ? w.substr(w.size() - 3) : w) + " " +
                   (counted > entry.syllables ? "+" : "-")];
        if (shown++ < limit) {
            std::printf("%s %d (dictionary %d)\n", w.c_str(), counted, entry.syllables);
        }
    }
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [ending, count] : byEnding) {
        sorted.emplace_back(count, ending);
    }
    std::sort(sorted.rbegin(), sorted.rend());
    for (std::size_t i = 0; i < sorted.size() && i < 60; ++i) {
        std::printf("-%s %ld\n", sorted[i].second.c_str(), sorted[i].first);
    }
    return 0;
}

int table(const std::vector<cmudict::Entry>& entries, const std::string& out) {
    // Alphabetic words first: the apostrophe rules count a stem through the table.
    std::map<std::string, int, std::less<>> exceptions;
    for (const auto& entry : entries) {
        if (cmudict::isAlphabetic(entry.word) && syllablesByRules(entry.word) != entry.syllables) {
            exceptions.emplace(entry.word, entry.syllables);
        }
    }
    const SyllableLookup known = [&](std::string_view word) -> std::optional<int> {
        const auto found = exceptions.find(word);
        return found == exceptions.end() ? std::nullopt : std::optional<int>(found->second);
    };
    std::map<std::string, int, std::less<>> withApostrophes;
    for (const auto& entry : entries) {
        if (!cmudict::isAlphabetic(entry.word) && isTableWord(entry.word) &&
            countSyllables(entry.word, known) != entry.syllables) {
            withApostrophes.emplace(entry.word, entry.syllables);
        }
    }
    exceptions.merge(withApostrophes);

    std::ofstream file(out, std::ios::binary);
    if (!file) {
        std::cerr << "syllable_agreement: " << out << ": cannot be written\n";
        return 1;
    }
    file << "// Generated by scripts/generate-syllable-table from the CMU Pronouncing Dictionary\n"
            "// (npm package cmu-pronouncing-dictionary); do not edit. The words whose syllables\n"
            "// the spelling rules count differently from the dictionary's first pronunciation,\n"
            "// sorted by their bytes, with the dictionary's count.\n"
            "//\n"
            "// Derived from the CMU Pronouncing Dictionary, Copyright (C) 1993-2015 Carnegie\n"
            "// Mellon University, all rights reserved, used under its BSD 2-clause licence (see\n"
            "// packaging/debian/copyright).\n\n"
            "#include \"analysis/SyllableTable.h\"\n\n"
            "#include <algorithm>\n#include <cstdint>\n#include <iterator>\n\n"
            "namespace {\n\n"
            "struct Entry {\n    std::string_view word;\n    std::uint8_t syllables;\n};\n\n"
            "// clang-format off\n"
            "constexpr Entry Entries[] = {\n";
    for (const auto& [word, syllables] : exceptions) {
        file << "{\"" << word << "\"," << syllables << "},\n";
    }
    file << "};\n"
            "// clang-format on\n\n"
            "} // namespace\n\n"
            "std::optional<int> dictionarySyllables(std::string_view word) {\n"
            "    const auto* found = std::lower_bound(\n"
            "        std::begin(Entries), std::end(Entries), word,\n"
            "        [](const Entry& entry, std::string_view w) { return entry.word < w; });\n"
            "    if (found == std::end(Entries) || found->word != word) {\n"
            "        return std::nullopt;\n"
            "    }\n"
            "    return found->syllables;\n"
            "}\n";
    file.close();
    if (!file) {
        std::cerr << "syllable_agreement: " << out << ": write error\n";
        return 1;
    }
    std::cerr << exceptions.size() << " words written to " << out << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: syllable_agreement DICTIONARY [--misses N | --table OUT]\n";
        return 2;
    }
    try {
        const auto entries = cmudict::load(argv[1]);
        if (argc == 2) {
            return agreement(entries);
        }
        const std::string option = argv[2];
        if (option == "--misses") {
            return misses(entries, std::strtol(argv[3], nullptr, 10));
        }
        if (option == "--table") {
            return table(entries, argv[3]);
        }
        std::cerr << "syllable_agreement: unknown option " << option << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "syllable_agreement: " << error.what() << "\n";
        return 1;
    }
}
