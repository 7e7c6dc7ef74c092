// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SyllableTable.h"
#include "analysis/EnglishSyllables.h"
#include "tests/support/TempFolder.h"
#include "tools/CmuDictionary.h"
#include "tools/SyllableExceptions.h"
#include "tools/WordFamilies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Entry {
    std::string_view word;
    int syllables;
};

// The committed table, read as the counter reads it.
constexpr Entry CommittedTable[] = {
#include "analysis/SyllableTable.inc"
};

std::string fixture(const std::string& name) {
    return std::string(SYLLABLE_FIXTURES) + "/" + name;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(SyllableTable, HoldsOnlyWordsTheRulesGetWrong) {
    // Each entry must change the count: a word the rules now count right (or count right
    // through the other entries, for a word with an apostrophe) means the table is stale.
    for (const Entry& entry : CommittedTable) {
        const SyllableLookup others = [&](std::string_view word) -> std::optional<int> {
            return word == entry.word ? std::nullopt : dictionarySyllables(word);
        };
        EXPECT_NE(countSyllables(entry.word, others), entry.syllables) << entry.word;
        EXPECT_EQ(englishSyllables(entry.word), entry.syllables) << entry.word;
    }
}

TEST(SyllableTableGenerator, WritesTheFixtureTableByteForByte) {
    const auto entries = cmudict::load(fixture("dictionary.js"));
    const SyllableExceptions exceptions = syllableExceptions(entries);
    // Counted by hand: the rules give "aaa" 1, "business" 3, "people" 3, "wednesday" 3 and
    // "zoe" 1; "rock'n'roll" has two apostrophes, so the rules count "rocknroll" as 2. "table",
    // "jump", "jumped", "didn't" and "business's" (the table's "business" and a syllable for
    // 's after s) come out right; "3d" and the key with a backslash are no words.
    const SyllableExceptions expected{{"aaa", 3},         {"business", 2},  {"people", 2},
                                      {"rock'n'roll", 3}, {"wednesday", 2}, {"zoe", 2}};
    EXPECT_EQ(exceptions, expected);
    EXPECT_EQ(syllableTableText(exceptions), fileText(fixture("dictionary-table.inc")));
}

TEST(SyllableTableGenerator, NamesTheFileItCannotRead) {
    try {
        cmudict::load(fixture("no-such-dictionary.js"));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-dictionary.js: cannot be opened"),
                  std::string::npos)
            << error.what();
    }
    const TempFolder folder;
    std::ofstream(folder.file("empty.js")) << "export const dictionary = {\n};\n";
    try {
        cmudict::load(folder.file("empty.js"));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("empty.js: no dictionary entries"),
                  std::string::npos)
            << error.what();
    }
}

TEST(WordFamilies, KeepAStemWithItsInflections) {
    const std::vector<std::string> words{
        "jump",   "jumped",  "jumping", "jumps",   "make",    "making",   "maker",   "makers",
        "stop",   "stopped", "stops",   "happy",   "happier", "happiest", "happily", "cry",
        "cried",  "cries",   "late",    "lately",  "latest",  "cart",     "carting", "table",
        "tablet", "bed",     "bedding", "running", "runner",  "ran"};
    const WordFamilies families(words);
    const std::vector<std::vector<std::string_view>> together{
        {"jump", "jumped", "jumping", "jumps"},
        {"make", "making", "maker", "makers"},
        {"stop", "stopped", "stops"},
        {"happy", "happier", "happiest", "happily"},
        {"cry", "cried", "cries"},
        {"late", "lately", "latest"},
        {"cart", "carting"},
        {"bed", "bedding"},
        {"running", "runner"}, // one family by their common stem, which is not among the words
    };
    std::vector<std::string_view> names;
    for (const auto& family : together) {
        for (const std::string_view word : family) {
            EXPECT_EQ(families.familyName(word), families.familyName(family.front())) << word;
        }
        names.push_back(families.familyName(family.front()));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "families merged";
    // Apart: a different word ("tablet"), and an irregular form the endings cannot reach.
    EXPECT_NE(families.familyName("table"), families.familyName("tablet"));
    EXPECT_NE(families.familyName("ran"), families.familyName("running"));
}
