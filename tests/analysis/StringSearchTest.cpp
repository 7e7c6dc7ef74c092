// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/StringSearch.h"

#include <filesystem>
#include <fstream>

#include "AnalysisTestFolder.h"

namespace {

// Runs two byte-string searches over tables of cases, both matching ASCII letters in either case.
// findFrom returns the position of the first match at or after a start, counted from 1, or 0 when
// there is none. splitAtFirst writes what stands before and after the first delimiter into two
// strings the caller owns.
struct FindFromCase {
    std::string_view sub;
    std::string_view text;
    // May lie outside the text: below 1 it acts as 1, and past the last place where sub fits it
    // acts as that place. For "ab" in "xxab" that is 4 - 2 + 1 = 3, so 99 still finds it.
    int start;
    int expected;
};

TEST(findFrom, FindsByTheTable) {
    const FindFromCase cases[] = {
        {"ab", "xxab", 1, 3},      {"ab", "xxab", 4, 3}, // pulled back onto the last possible start
        {"ab", "xxab", 99, 3},     {"AB", "xxab", 1, 3},
        {"ab", "xxAB", 1, 3},      {"\xC9", "caf\xE9", 1, 0}, // only A-Z fold
        {"\xE9", "caf\xE9", 1, 4}, {"ab", "xxab", 0, 3},
        {"ab", "xxab", -7, 3},     {"abcde", "abc", 1, 0},
        {"", "abc", 1, 0},         {"a", "", 1, 0},
        {"a", "banana", 3, 4},     {"a", "banana", 7, 6},
        {"an", "banana", 3, 4},    {"an", "banana", 5, 0}, // only 'na' from 5 on
        {"aab", "aaab", 1, 2},     {"<body", "<p><BODY x>", 1, 4},
        {"x", "x", 1, 1},
    };
    for (const FindFromCase& c : cases) {
        EXPECT_EQ(findFrom(c.sub, c.text, c.start), c.expected)
            << "'" << c.sub << "' in '" << c.text << "' from " << c.start;
    }
}

struct SplitCase {
    std::string_view text;
    std::string_view delimiter;
    // Where the delimiter is absent, front and back repeat the strings the test fills in
    // beforehand.
    std::string_view front;
    std::string_view back;
};

TEST(splitAtFirst, CutsAtTheFirstDelimiterOrLeavesTheOutputsAlone) {
    const SplitCase cases[] = {
        {"Name=Value", "=", "Name", "Value"},
        {"a=b=c", "=", "a", "b=c"},
        {"=x", "=", "", "x"},
        {"x=", "=", "x", ""},
        {"keyXval", "x", "key", "val"},
        {"the - 3", " - ", "the", "3"},
        {"- - 2", " - ", "-", "2"},
        {"00012|well-known", "|", "00012", "well-known"},
        {"abc", "=", "old front", "old back"}, // absent
        {"", "=", "old front", "old back"},    // empty text
    };
    for (const SplitCase& c : cases) {
        // Set anew for each case, so an output left alone shows these strings and not the result
        // of the case before.
        std::string front = "old front";
        std::string back = "old back";
        splitAtFirst(c.text, c.delimiter, front, back);
        EXPECT_EQ(front, c.front) << "'" << c.text << "' at '" << c.delimiter << "'";
        EXPECT_EQ(back, c.back) << "'" << c.text << "' at '" << c.delimiter << "'";
    }
}

} // namespace
