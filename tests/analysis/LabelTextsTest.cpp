// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/ClassicText.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "formats/HtmlText.h"
#include "report/LabelTexts.h"

// Runs under LC_ALL=C (set by the build), so the English separators apply.
namespace {

using Lines = std::vector<std::string>;

// Checks how a TextStatistics record becomes the lines of text shown to the user. statsLines and
// readabilityLines each turn one record into a list of lines, and joinLines puts such a list into
// one string. The averages follow the rounding tested on formatAverage, and reading age and grade
// level follow that of formatWholeRounded; the two treat halves differently, so they cannot stand
// in for each other.
TEST(statsLines, SevenLinesWithPlainCountsAndTwoDecimalAverages) {
    TextStatistics r;
    r.chars = 1234567;
    r.words = 6;
    r.sentences = 1;
    r.syllables = 4;
    r.wordsPerSentence = 6.0;
    // Deliberately not 1234567 / 6: the lines print the fields as they stand and do not work the
    // averages out again from the counts. The value also shows the grouping comma, which the plain
    // count of characters does not get.
    r.charsPerWord = 1234.5;
    r.syllablesPerWord = 4.0 / 6.0;
    EXPECT_EQ(statsLines(r), (Lines{"Chars: 1234567", "Words: 6", "Sentences: 1", "Syllables: 4",
                                    "Words per sentence: 6.00", "Characters per word: 1,234.50",
                                    "Syllables per word: 0.67"}));
}

// A record that was never filled still gives all its lines, and its category is shown as
// "(unknown)" instead of an empty place.
TEST(statsLines, TheResetRecordShowsZeros) {
    EXPECT_EQ(joinLines(statsLines(TextStatistics{}), "\r\n"),
              "Chars: 0\r\nWords: 0\r\nSentences: 0\r\nSyllables: 0\r\nWords per sentence: 0.00\r\n"
              "Characters per word: 0.00\r\nSyllables per word: 0.00");
    EXPECT_EQ(joinLines(readabilityLines(TextStatistics{}), "\r\n"),
              "Reading age: 0\r\nGrade level: 0\r\nReadability: (unknown)");
}

TEST(readabilityLines, ThreeLinesWithWholeNumbers) {
    TextStatistics r;
    r.readingAge = 3.6166666666666667;
    // Rounds to zero from below and must not be printed as "-0".
    r.gradeLevel = -0.38333333333333286;
    r.category = "Primer";
    EXPECT_EQ(readabilityLines(r),
              (Lines{"Reading age: 4", "Grade level: 0", "Readability: Primer"}));

    // Both values are exact halves with an even whole part, so both go down: 12.5 to 12 and 8.5 to
    // 8.
    r.readingAge = 12.5;
    r.gradeLevel = 8.5;
    r.category = "Adult fiction";
    EXPECT_EQ(readabilityLines(r),
              (Lines{"Reading age: 12", "Grade level: 8", "Readability: Adult fiction"}));
}

TEST(joinLines, PutsTheSeparatorBetweenLinesOnly) {
    EXPECT_EQ(joinLines({}, "\n"), "");
    // A list of one empty line joins to the same text as no lines at all, so the result cannot
    // tell the two apart.
    EXPECT_EQ(joinLines({""}, "\n"), "");
    EXPECT_EQ(joinLines({"a", "", "b"}, "\r\n"), "a\r\n\r\nb");
}

// The value is rounded twice, and the order matters: 201.0 / 200 is stored just below 1.005,
// becomes 1.005000 at seven digits and only then goes up to 1.01. Rounding straight to two
// decimals would give 1.00.
TEST(formatAverage, SevenSignificantDigitsThenTwoDecimalsHalfAwayFromZero) {
    const std::pair<double, std::string_view> cases[] = {
        {4.5, "4.50"},
        {15.2345, "15.23"},
        {4.125, "4.13"}, // an exact half goes up
        {0.125, "0.13"},
        {201.0 / 200, "1.01"}, // just below 1.005, but 1.005000 at seven digits
        {1.005, "1.01"},
        {2.675, "2.68"},
        {0.0049999999, "0.01"}, // 0.005000000 at seven digits
        {0.004999, "0.00"},
        {1.0 / 3, "0.33"},
        {2.0 / 3, "0.67"},
        {0.0, "0.00"},
        {1e-10, "0.00"},
        {999.995, "1,000.00"},
        {999.99, "999.99"},
        {1000.0, "1,000.00"},
        {1234.5, "1,234.50"},
        {1234567.891, "1,234,568.00"}, // seven digits leave no decimals
        {9999999.5, "10,000,000.00"},
        {123456789.0, "123,456,800.00"},
        {-4.125, "-4.13"},
        {-0.001, "0.00"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatAverage(value), text) << value;
    }
}

// No grouping here, and no minus sign on a zero. The last row is one above the largest 32-bit
// signed integer, so the result must not pass through that type.
TEST(formatWholeRounded, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, std::string_view> cases[] = {
        {12.5, "12"},
        {13.5, "14"},
        {7.49, "7"},
        {0.5, "0"},
        {1.5, "2"},
        {2.5, "2"},
        {-0.4, "0"},
        {-0.5, "0"},
        {-2.5, "-2"},
        {-3.6, "-4"},
        {0.0, "0"},
        {3.6166, "4"},
        {1000000.5, "1000000"},
        {2147483648.0, "2147483648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatWholeRounded(value), text) << value;
    }
}

} // namespace
