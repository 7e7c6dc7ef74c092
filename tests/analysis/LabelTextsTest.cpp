// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/ClassicText.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "formats/HtmlText.h"
#include "report/LabelTexts.h"

// Runs under LC_ALL=C (set by the build), so the English separators apply.
namespace {

std::size_t crLfPairs(std::string_view text) {
    std::size_t pairs = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        ++pairs;
    }
    return pairs;
}

TEST(statsText, SevenLinesWithPlainCountsAndTwoDecimalAverages) {
    TextStatistics r;
    r.chars = 1234567;
    r.words = 6;
    r.sentences = 1;
    r.syllables = 4;
    r.wordsPerSentence = 6.0;
    r.charsPerWord = 1234.5;
    r.syllablesPerWord = 4.0 / 6.0;
    const std::string text = statsText(r);
    EXPECT_EQ(text, "Chars: 1234567\r\nWords: 6\r\nSentences: 1\r\nSyllables: 4\r\n"
                    "Words per sentence: 6.00\r\nCharacters per word: 1,234.50\r\n"
                    "Syllables per word: 0.67");
    EXPECT_EQ(crLfPairs(text), 6u);
}

TEST(statsText, TheResetRecordShowsZeros) {
    EXPECT_EQ(statsText(TextStatistics{}),
              "Chars: 0\r\nWords: 0\r\nSentences: 0\r\nSyllables: 0\r\nWords per sentence: 0.00\r\n"
              "Characters per word: 0.00\r\nSyllables per word: 0.00");
    EXPECT_EQ(readabilityText(TextStatistics{}),
              "Reading age: 0\r\nGrade level: 0\r\nReadability: (unknown)");
}

TEST(readabilityText, ThreeLinesWithWholeNumbers) {
    TextStatistics r;
    r.readingAge = 3.6166666666666667;
    r.gradeLevel = -0.38333333333333286;
    r.category = "Primer";
    const std::string text = readabilityText(r);
    EXPECT_EQ(text, "Reading age: 4\r\nGrade level: 0\r\nReadability: Primer");
    EXPECT_EQ(crLfPairs(text), 2u);

    r.readingAge = 12.5;
    r.gradeLevel = 8.5;
    r.category = "Adult fiction";
    EXPECT_EQ(readabilityText(r),
              "Reading age: 12\r\nGrade level: 8\r\nReadability: Adult fiction");
}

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
