// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Collation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
        {"\xC9T\xC9", "\xE9t\xE9", 0}, // Windows-1252 capitals fold too
        {"a", "B", -1},
        {"B", "a", 1},
        {"9", "a", -1},
        {"10", "9", -1}, // digit by digit, not by value
        {"e", "\xE9", -1},
        {"\xE9", "f", -1},
        {"resume", "r\xE9sum\xE9", -1},
        {"PrintSize ", "PrintSize", 1},
        {"co-op", "coop", -1},
        {"", "a", -1},
        {"", "", 0},
    };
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
    b.back() = 'y';
    EXPECT_LT(platform::compareNoCase(a, b), 0);
}

TEST(sortNoCase, SortsByTheCollatorAndKeepsEqualItemsInOrder) {
    std::vector<std::string> items = {"b",  "A", "\xE9t\xE9", "a",         "B",
                                      "10", "9", "ete",       "\xC9T\xC9", "z"};
    platform::sortNoCase(items);
    const std::vector<std::string> expected = {"10", "9",   "A",         "a",         "b",
                                               "B",  "ete", "\xE9t\xE9", "\xC9T\xC9", "z"};
    EXPECT_EQ(items, expected);

    std::vector<std::string> none;
    platform::sortNoCase(none);
    EXPECT_TRUE(none.empty());
}

TEST(sortNoCase, AgreesWithCompareNoCaseOnAMixedList) {
    std::vector<std::string> items;
    for (const char* w : {"Zeta", "zebra", "\xE6on", "aeon",
                          "\x8A"
                          "avel",
                          "Savel", "na\xEFve", "naive", "x-ray", "xray", "X RAY", "1st",
                          "\x93quote\x94", "quote"}) {
        items.emplace_back(w);
    }
    platform::sortNoCase(items);
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_LE(platform::compareNoCase(items[i - 1], items[i]), 0)
            << items[i - 1] << " before " << items[i];
    }
}

} // namespace
