// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardWordCounts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unicode/coll.h>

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

TEST(StandardWordCounts, EveryWordFoldedAndApostrophesAsOne) {
    const auto counts = standardWordCounts(
        "Don\u2019t stop. Don't STOP! The father\u2019s house, the Father's house.\r\n"
        "Straße STRASSE",
        *rootCollator());
    const Counts expected{{"don't", 2}, {"father's", 2}, {"house", 2},
                          {"stop", 2},  {"strasse", 2},  {"the", 2}};
    EXPECT_EQ(counts.aToZ, expected);
}

TEST(StandardWordCounts, AToZByTheCollatorNotByBytes) {
    // By bytes "zebra" would come before every accented word.
    const auto counts =
        standardWordCounts("zebra Éclair apple äpfel Ångström eclair 42", *rootCollator());
    const Counts expected{{"42", 1},     {"ångström", 1}, {"äpfel", 1}, {"apple", 1},
                          {"eclair", 1}, {"éclair", 1},   {"zebra", 1}};
    // Letters first, accents only where the letters are equal: "apf" < "app", "eclair" <
    // "éclair"; digits before letters.
    EXPECT_EQ(counts.aToZ, expected);
}

TEST(StandardWordCounts, ByFrequencyWithTiesAToZ) {
    const auto counts = standardWordCounts(
        "b a c b a b. Zażółć gęślą jaźń; καλημέρα κόσμε, καλημέρα!", *rootCollator());
    const Counts expected{{"b", 3},     {"a", 2},    {"καλημέρα", 2}, {"c", 1},
                          {"gęślą", 1}, {"jaźń", 1}, {"zażółć", 1},   {"κόσμε", 1}};
    EXPECT_EQ(counts.byFrequency, expected);
}

TEST(StandardWordCounts, WordlessTextHasNoWords) {
    const auto counts = standardWordCounts(" ... -- !!\r\n", *rootCollator());
    EXPECT_TRUE(counts.aToZ.empty());
    EXPECT_TRUE(counts.byFrequency.empty());
    EXPECT_TRUE(standardWordCounts("", *rootCollator()).aToZ.empty());
}

} // namespace
