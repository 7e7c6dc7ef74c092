// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Collation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the case-blind ordering of UTF-8 texts: first single pairs, then long texts, then whole
// lists sorted with it. The comparison is judged by its sign alone, so the tests do not depend on
// how large a number it returns: 5 becomes 1 - 0 = 1, and -5 becomes 0 - 1 = -1. Sorting is held
// to the same order as comparing, and to keeping equal items as they came.
int sign(int x) {
    return (x > 0) - (x < 0);
}

TEST(compareNoCase, IgnoresCaseButNotAccentsOrPunctuation) {
    struct Case {
        std::string a, b;
        int order;
    };
    const Case cases[] = {
        {"apple", "APPLE", 0},
        {"IsLBSentence", "islbsentence", 0},
        {"\u00C9T\u00C9", "\u00E9t\u00E9", 0}, // capitals beyond ASCII fold too
        {"\u0391\u03B8\u03AE\u03BD\u03B1", "\u03B1\u03B8\u03AE\u03BD\u03B1", 0}, // Greek
        {"b", "\u0430", -1},      // Cyrillic after Latin, never as a "?" before "b"
        {"\u03C9", "\u0430", -1}, // Greek before Cyrillic
        {"\xE9", "\xE9", 0},      // the same ill-formed byte
        {"\xE9", "\xEA", 0},      // ill-formed bytes are all U+FFFD
        {"z", "\xE9", -1},        // U+FFFD after every letter
        {"a", "B", -1},
        {"B", "a", 1},
        {"9", "a", -1},
        {"10", "9", -1}, // digit by digit, not by value
        {"e", "\u00E9", -1},
        {"\u00E9", "f", -1},
        {"resume", "r\u00E9sum\u00E9", -1},
        {"PrintSize ", "PrintSize", 1},
        {"co-op", "coop", -1},
        {"", "a", -1},
        {"", "", 0},
    };
    // Each pair is also compared the other way round, where the sign must flip, and equality must
    // hold exactly when the order is 0.
    for (const auto& c : cases) {
        EXPECT_EQ(sign(platform::compareNoCase(c.a, c.b)), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(platform::compareNoCase(c.b, c.a)), -c.order) << c.b << " vs " << c.a;
        EXPECT_EQ(platform::equalNoCase(c.a, c.b), c.order == 0) << c.a << " vs " << c.b;
    }
}

TEST(compareNoCase, HandlesTextsLongerThanAShortWord) {
    const std::string a(1000, 'x');
    std::string b(1000, 'X');
    EXPECT_TRUE(platform::equalNoCase(a, b));
    // Now the texts differ only in the last of 1000 characters, so a comparison that stops early
    // would still call them equal.
    b.back() = 'y';
    EXPECT_LT(platform::compareNoCase(a, b), 0);
}

// Equal items show the stability: "A" came before "a" and "b" before "B", and both pairs stay that
// way, although the capital leads in one and follows in the other.
TEST(sortNoCase, SortsByTheCollatorAndKeepsEqualItemsInOrder) {
    std::vector<std::string> items = {"b", "A",   "\u00E9t\u00E9", "a", "B", "10",
                                      "9", "ete", "\u00C9T\u00C9", "z"};
    platform::sortNoCase(items);
    const std::vector<std::string> expected = {
        "10", "9", "A", "a", "b", "B", "ete", "\u00E9t\u00E9", "\u00C9T\u00C9", "z"};
    EXPECT_EQ(items, expected);

    std::vector<std::string> none;
    platform::sortNoCase(none);
    EXPECT_TRUE(none.empty());
}

TEST(sortNoCase, AgreesWithCompareNoCaseOnAMixedList) {
    std::vector<std::string> items;
    for (const char* w :
         {"Zeta", "zebra", "\u00E6on", "aeon", "\u0160avel", "Savel", "na\u00EFve", "naive",
          "x-ray", "xray", "X RAY", "1st", "\u201Cquote\u201D", "quote",
          "\u0394\u03AD\u03BB\u03C4\u03B1", "\u041C\u043E\u0441\u043A\u0432\u0430", "caf\xE9"}) {
        items.emplace_back(w);
    }
    platform::sortNoCase(items);
    // Neighbours are enough: if no item sorts after the next one, the whole list is in order. The
    // list includes an ill-formed byte, which must find a place too.
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_LE(platform::compareNoCase(items[i - 1], items[i]), 0)
            << items[i - 1] << " before " << items[i];
    }
}

} // namespace
