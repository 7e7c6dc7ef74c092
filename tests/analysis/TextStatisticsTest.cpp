// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include "AnalysisTestFolder.h"
#include "analysis/TextStatistics.h"
#include "report/LabelTexts.h"

namespace {

struct Expected {
    std::string_view document; // a plain-text file
    bool isLBSentence;
    std::int32_t chars, words, sentences, syllables;
    double readingAge, gradeLevel;
    std::string_view category;
};

using StatisticsTest = AnalysisTest;

TEST_F(StatisticsTest, CountsTheWorkedExamples) {
    const Expected cases[] = {
        {"Hello world.", true, 10, 3, 0, 3, 0, 0, "(unknown)"},
        {"Hello world.", false, 10, 3, 0, 3, 0, 0, "(unknown)"},
        {"Go home.\r\nWe ran.", true, 12, 6, 1, 4, 3.6166666666666663, -0.38333333333333375,
         "Primer"},
        {"Go home.\r\nWe ran.", false, 11, 7, 0, 4, 0, 0, "(unknown)"},
        {"I saw 7 cats, 10 dogs and 3 birds. Then I went home. ", true, 39, 14, 2, 17,
         10.468571428571428, 6.468571428571427, "Young adult fiction"},
        {"I saw 7 cats, 10 dogs and 3 birds. Then I went home. ", false, 39, 14, 2, 17,
         10.468571428571428, 6.468571428571427, "Young adult fiction"},
        {"The little table is made of maple. ", true, 28, 8, 1, 9, 9.805, 5.805,
         "Young adult fiction"},
        {"Yes. MY dear. ", true, 11, 4, 2, 2, 0.09, -3.91, "Primer"},
        {"7 0 1 2 3", true, 5, 5, 0, 7, 0, 0, "(unknown)"},
        // an empty line is one more sentence with line breaks as sentences
        {"a\n\nb", true, 4, 3, 2, 1, -2.0716666666666668, -6.071666666666667, "Primer"},
        {"a\n\nb", false, 2, 5, 0, 1, 0, 0, "(unknown)"},
        // blanked marks split words; a full stop inside a number starts a word
        {" x,y/z(w) 3.30", true, 7, 7, 0, 5, 0, 0, "(unknown)"},
    };
    for (const Expected& c : cases) {
        const TextStatistics r =
            measure(writeFile("doc.txt", c.document), c.isLBSentence).statistics;
        SCOPED_TRACE(std::string(c.document) + (c.isLBSentence ? " (LB)" : " (no LB)"));
        EXPECT_EQ(r.chars, c.chars);
        EXPECT_EQ(r.words, c.words);
        EXPECT_EQ(r.sentences, c.sentences);
        EXPECT_EQ(r.syllables, c.syllables);
        if (c.sentences == 0 || c.words == 0) {
            EXPECT_EQ(r.wordsPerSentence, 0.0);
            EXPECT_EQ(r.charsPerWord, 0.0);
            EXPECT_EQ(r.syllablesPerWord, 0.0);
            EXPECT_EQ(r.readingAge, 0.0);
            EXPECT_EQ(r.gradeLevel, 0.0);
            EXPECT_EQ(r.category, "(unknown)");
            continue;
        }
        EXPECT_DOUBLE_EQ(r.wordsPerSentence, static_cast<double>(c.words) / c.sentences);
        EXPECT_DOUBLE_EQ(r.charsPerWord, static_cast<double>(c.chars) / c.words);
        EXPECT_DOUBLE_EQ(r.syllablesPerWord, static_cast<double>(c.syllables) / c.words);
        EXPECT_DOUBLE_EQ(r.readingAge, c.readingAge);
        EXPECT_DOUBLE_EQ(r.gradeLevel, c.gradeLevel);
        EXPECT_EQ(r.category, c.category);
    }
}

TEST_F(StatisticsTest, TheWorkedExamplesGiveTheirPublishedFigures) {
    struct Published {
        std::string_view document;
        double wordsPerSentence, charsPerWord, syllablesPerWord, readingAge, gradeLevel;
        std::string_view category;
    };
    const Published cases[] = {
        {"Go home.\r\nWe ran.", 6.0, 2.0, 0.6667, 3.6167, -0.3833, "Primer"},
        {"I saw 7 cats, 10 dogs and 3 birds. Then I went home. ", 7.0, 2.7857, 1.2143, 10.4686,
         6.4686, "Young adult fiction"},
        {"The little table is made of maple. ", 8.0, 3.5, 1.125, 9.805, 5.805,
         "Young adult fiction"},
    };
    for (const Published& c : cases) {
        const TextStatistics statistics = measure(writeFile("doc.txt", c.document)).statistics;
        SCOPED_TRACE(c.document);
        EXPECT_NEAR(statistics.wordsPerSentence, c.wordsPerSentence, 5e-5);
        EXPECT_NEAR(statistics.charsPerWord, c.charsPerWord, 5e-5);
        EXPECT_NEAR(statistics.syllablesPerWord, c.syllablesPerWord, 5e-5);
        EXPECT_NEAR(statistics.readingAge, c.readingAge, 5e-5);
        EXPECT_NEAR(statistics.gradeLevel, c.gradeLevel, 5e-5);
        EXPECT_EQ(statistics.category, c.category);
    }
}

TEST_F(StatisticsTest, GoHomeWeRanIsExactlyTheExtendedPrecisionValue) {
    const TextStatistics statistics =
        measure(writeFile("doc.txt", "Go home.\nWe ran.\n")).statistics;
    // 0.39 * 6 + 11.8 * (4 / 6) - 6.59 = 3.61666...
    const long double weighted = 0.39L * 6.0L + 11.8L * static_cast<long double>(4.0 / 6.0);
    EXPECT_EQ(statistics.readingAge, static_cast<double>(weighted - 6.59L));
    EXPECT_EQ(statistics.gradeLevel, static_cast<double>(weighted - 10.59L));
}

// The pass sees each character as the steps before it left it: a mark that splits words is a
// blank as soon as it is the next character, so a full stop before a comma still ends a
// sentence and an "e" before a comma is silent; a full stop before anything but a blank, and a
// CR, are blanks when current.
TEST(computeStatistics, SeesEachCharacterAsTheStepsBeforeLeftIt) {
    struct Case {
        std::string_view text;
        bool isLBSentence;
        std::int32_t chars, words, sentences, syllables;
    };
    const Case cases[] = {
        {"Stop.,go on now.  \r\n          ", true, 13, 5, 2, 4},
        {"a (fine) tale, made sure.  \r\n          ", true, 18, 6, 1, 7},
        {"Time.\r\nOK then.\r\n\r\n          ", true, 12, 6, 2, 4},
        {"Time.\r\nOK then.\r\n\r\n          ", false, 10, 8, 0, 4},
        {"x.y.z wide e.g. bee\r\n          ", true, 13, 7, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.isLBSentence ? " (LB)" : " (no LB)"));
        const TextStatistics r = computeStatistics(c.text, c.isLBSentence);
        EXPECT_EQ(r.chars, c.chars);
        EXPECT_EQ(r.words, c.words);
        EXPECT_EQ(r.sentences, c.sentences);
        EXPECT_EQ(r.syllables, c.syllables);
    }
    EXPECT_EQ(computeStatistics("a.b", true), TextStatistics{});
    EXPECT_EQ(computeStatistics("Hello there", true), TextStatistics{});
}

TEST(categoryOf, TheLastBandThatHoldsDecides) {
    const std::pair<double, std::string_view> cases[] = {
        {-3.0, "Primer"},
        {0.0, "Primer"},
        {5.0, "Primer"},
        {5.5, "Primer"}, // between the primer and the children's band
        {5.999, "Primer"},
        {6.0, "Children's story"},
        {7.99, "Children's story"},
        {8.0, "Young adult fiction"},
        {11.99, "Young adult fiction"},
        {12.0, "Adult fiction"},
        {14.0, "News article"},
        {16.0, "High school essay"},
        {17.99, "High school essay"},
        {18.0, "College thesis"},
        {45.0, "College thesis"},
    };
    for (const auto& [age, category] : cases) {
        EXPECT_EQ(categoryOf(age), category) << age;
    }
}

} // namespace
