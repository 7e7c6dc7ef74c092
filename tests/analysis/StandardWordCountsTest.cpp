// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardWordCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <unicode/coll.h>

// A failure shows the entries as text.
void PrintTo(const StandardWordCount& entry, std::ostream* out) {
    *out << '{' << entry.word << ", " << entry.count << ", " << entry.key << '}';
}

namespace {

// The program's collation: root order, case ignored, punctuation not ignored.
std::unique_ptr<icu::Collator> rootCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    collator->setAttribute(UCOL_STRENGTH, UCOL_SECONDARY, status);
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    EXPECT_TRUE(U_SUCCESS(status));
    return collator;
}

using Counts = std::vector<StandardWordCount>;

// What the lists show: the shown word and its count.
struct Shown {
    std::string word;
    std::int64_t count = 0;

    bool operator==(const Shown&) const = default;
};

std::vector<Shown> shown(const Counts& counts) {
    std::vector<Shown> out;
    for (const StandardWordCount& entry : counts) {
        out.push_back({entry.word, entry.count});
    }
    return out;
}

TEST(StandardWordCounts, EveryWordFoldedAndApostrophesAsOne) {
    const auto counts = standardWordCounts(
        "Don't stop. Don\u2019t STOP! The father\u2019s house, the Father's house.\r\n"
        "Straße STRASSE",
        *rootCollator());
    // Each word shows as written first where two spellings are used as often.
    const Counts expected{{"don't", 2, "don't"},    {"father\u2019s", 2, "father's"},
                          {"house", 2, "house"},    {"stop", 2, "stop"},
                          {"straße", 2, "strasse"}, {"the", 2, "the"}};
    EXPECT_EQ(counts.aToZ, expected);
}

// One key, several spellings: the list shows the spelling used most often in small letters, of
// equals the first met; the key stays the folded one, which finds every spelling.
TEST(StandardWordCounts, ShowsTheMostFrequentSpellingInSmallLetters) {
    struct Case {
        const char* text;
        const char* language;
        Counts expected;
    };
    const Case cases[] = {
        // Folding gives "σωκράτησ"; lower-casing knows the sigma ends the word.
        {"Σωκράτης ΣΩΚΡΆΤΗΣ σωκράτης", "", {{"σωκράτης", 3, "σωκράτησ"}}},
        {"Οδυσσέας", "", {{"οδυσσέας", 1, "οδυσσέασ"}}},
        // "ß" and "ss" fold alike; the spelling used more often shows.
        {"STRASSE Straße straße", "", {{"straße", 3, "strasse"}}},
        {"Strasse Straße STRASSE", "", {{"strasse", 3, "strasse"}}},
        // A ligature folds to its letters; the list shows it only where it is the most used.
        {"\uFB01nd find Find", "", {{"find", 3, "find"}}},
        {"\uFB01ne", "", {{"\uFB01ne", 1, "fine"}}},
        // Dotted and dotless i: the Turkish capitals lower-case to their own small letters when
        // the language is known to be Turkish.
        {"İSTANBUL", "tr", {{"istanbul", 1, "i\u0307stanbul"}}},
        {"IRMAK", "tr", {{"\u0131rmak", 1, "irmak"}}},
        {"IRMAK", "", {{"irmak", 1, "irmak"}}},
        // Decomposed and composed letters are one spelling, in NFC.
        {"Cafe\u0301 CAFÉ", "", {{"café", 2, "café"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standardWordCounts(c.text, *rootCollator(), {}, c.language).aToZ, c.expected)
            << c.text;
    }
}

// The text is counted a part of about a megabyte at a time: the first spelling met is the first
// of the whole text, not of the last part.
TEST(StandardWordCounts, FirstMetSpellingAcrossParts) {
    std::string text = "STRASSE\n";
    while (text.size() < 3 * 1024 * 1024) {
        text += "filler words on a line\n";
    }
    text += "Straße\n";
    const auto counts = standardWordCounts(text, *rootCollator());
    const auto strasse = std::find_if(counts.aToZ.begin(), counts.aToZ.end(),
                                      [](const auto& entry) { return entry.key == "strasse"; });
    ASSERT_NE(strasse, counts.aToZ.end());
    EXPECT_EQ(strasse->word, "strasse");
    EXPECT_EQ(strasse->count, 2);
}

TEST(StandardWordCounts, AToZByTheCollatorNotByBytes) {
    // By bytes "zebra" would come before every accented word.
    const auto counts =
        standardWordCounts("zebra Éclair apple äpfel Ångström eclair 42", *rootCollator());
    const std::vector<Shown> expected{{"42", 1},     {"ångström", 1}, {"äpfel", 1}, {"apple", 1},
                                      {"eclair", 1}, {"éclair", 1},   {"zebra", 1}};
    // Letters first, accents only where the letters are equal: "apf" < "app", "eclair" <
    // "éclair"; digits before letters.
    EXPECT_EQ(shown(counts.aToZ), expected);
}

TEST(StandardWordCounts, ByFrequencyWithTiesAToZ) {
    const auto counts = standardWordCounts(
        "b a c b a b. Zażółć gęślą jaźń; καλημέρα κόσμε, καλημέρα!", *rootCollator());
    const std::vector<Shown> expected{{"b", 3},     {"a", 2},    {"καλημέρα", 2}, {"c", 1},
                                      {"gęślą", 1}, {"jaźń", 1}, {"zażółć", 1},   {"κόσμε", 1}};
    EXPECT_EQ(shown(counts.byFrequency), expected);
}

TEST(StandardWordCounts, WordlessTextHasNoWords) {
    const auto counts = standardWordCounts(" ... -- !!\r\n", *rootCollator());
    EXPECT_TRUE(counts.aToZ.empty());
    EXPECT_TRUE(counts.byFrequency.empty());
    EXPECT_TRUE(standardWordCounts("", *rootCollator()).aToZ.empty());
}

} // namespace
