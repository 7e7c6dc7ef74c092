// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FormulaTexts.h"
#include "report/StandardText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Runs in the C locale (set by the build): one decimal with a point and no grouping beyond it.
namespace {

// Pins the wording that turns readability scores and text counts into lines for a reader. A score
// is rounded to one decimal first, and its band or school grade is then chosen from that rounded
// figure, so the number and the words beside it can't disagree. The tables here pair a raw value
// with the words expected for it, mostly just either side of a limit. Later tests check whole
// lines, where name, value and reading are joined in a fixed order.
struct Reading {
    double value;
    const char* expected;
};

TEST(FormulaTexts, ReadingEaseBandsByTheFigureAsShown) {
    // Each band includes its lower limit: 80.0 is still "easy" and 79.9 drops to "fairly easy".
    // 79.95001 lies below the limit but rounds to 80.0, so it stays in the upper band.
    const Reading cases[] = {
        {121.2, "very easy"},
        {90.0, "very easy"},
        {89.96, "very easy"}, // shown as 90.0
        {89.94, "easy"},
        {80.0, "easy"},
        {79.95001, "easy"},
        {79.9, "fairly easy"},
        {70.0, "fairly easy"},
        {69.9, "plain English"},
        {60.0, "plain English"},
        {59.9, "fairly difficult"},
        {50.0, "fairly difficult"},
        {49.9, "difficult"},
        {30.0, "difficult"},
        {29.9, "very difficult"},
        {0.0, "very difficult"},
        {-45.3, "very difficult"},
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(readingEaseBand(c.value), c.expected) << c.value;
    }
}

TEST(FormulaTexts, GradesReadAsTheNearestSchoolGrade) {
    // Rounding happens twice, to one decimal and then to a whole grade: 0.46 becomes 0.5 and so
    // grade 1, while 0.44 becomes 0.4 and stays below it. From 12.5 and from 16.5 a level replaces
    // the grade number.
    const Reading cases[] = {
        {-3.4, "below grade 1"},  {0.44, "below grade 1"},  {0.5, "about grade 1"},
        {0.46, "about grade 1"}, // shown as 0.5
        {1.0, "about grade 1"},   {8.6, "about grade 9"},   {9.4, "about grade 9"},
        {12.4, "about grade 12"}, {12.5, "college level"},  {16.4, "college level"},
        {16.5, "graduate level"}, {23.0, "graduate level"},
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(gradeReading(c.value), c.expected) << c.value;
    }
}

TEST(FormulaTexts, EachFormulaLineHasItsNameValueAndReading) {
    ReadabilityScores scores;
    scores.fleschReadingEase = 65.24;
    scores.fleschKincaidGrade = 8.55;
    // A missing score still gets its line, so the lines after it keep their places.
    scores.gunningFog = std::nullopt;
    scores.smog = 14.04;
    scores.colemanLiau = -0.04;
    // An exact half in binary, so it goes to the even digit, 10.2, and reads as grade 10.
    scores.automatedReadability = 10.25;
    EXPECT_EQ(formulaLines(scores), (std::vector<std::string>{
                                        "Flesch Reading Ease 65.2 \u2014 plain English",
                                        "Flesch-Kincaid Grade Level 8.6 \u2014 about grade 9",
                                        "Gunning Fog Index n/a",
                                        "SMOG Grade 14.0 \u2014 college level",
                                        "Coleman-Liau Index 0.0 \u2014 below grade 1",
                                        "Automated Readability Index 10.2 \u2014 about grade 10",
                                    }));
}

TEST(FormulaTexts, SmogSaysWhenItHadFewerThanThirtySentences) {
    ReadabilityScores scores;
    scores.smog = 8.04;
    const std::string smog = "SMOG Grade 8.0 \u2014 about grade 8";
    const struct {
        std::int64_t sentences;
        std::string line;
    } cases[] = {
        {1, smog + " (fewer than 30 sentences)"},
        {29, smog + " (fewer than 30 sentences)"},
        {30, smog},
        {31, smog},
    };
    for (const auto& c : cases) {
        // SMOG is the fourth line, hence index 3. The note depends on the sentence count alone: 29
        // brings it, 30 doesn't.
        EXPECT_EQ(formulaLines(scores, c.sentences)[3], c.line) << c.sentences;
    }
    // No value, nothing to qualify.
    EXPECT_EQ(formulaLines({}, 1)[3], "SMOG Grade n/a");
}

TEST(FormulaTexts, NoValueReadsNotApplicable) {
    // Both scales are tried, as each has its own wording for a value and neither may appear
    // without one.
    EXPECT_EQ(formulaReading({"Flesch Reading Ease", "flesch_reading_ease", std::nullopt,
                              FormulaScale::ReadingEase}),
              "n/a");
    EXPECT_EQ(formulaReading({"SMOG Grade", "smog", std::nullopt, FormulaScale::Grade}), "n/a");
    EXPECT_EQ(formulaLines({}).front(), "Flesch Reading Ease n/a");
    // A plain double can't be empty, so NaN stands for no value here.
    EXPECT_EQ(formulaTextInLocale(std::numeric_limits<double>::quiet_NaN()), "n/a");
}

TEST(FormulaTexts, ValuesKeepOneDecimalAndGroupThousands) {
    EXPECT_EQ(formulaTextInLocale(65.25), "65.2"); // an exact half goes to the even digit
    EXPECT_EQ(formulaTextInLocale(0.05), "0.1");   // the double is just above .05
    EXPECT_EQ(formulaTextInLocale(-0.04), "0.0");
    EXPECT_EQ(formulaTextInLocale(-1234.56), "-1,234.6");
}

TEST(FormulaTexts, CountLinesNameEachCount) {
    // All seven counts differ, so two swapped in the output would fail the comparison. Paragraphs
    // are set last here but come third in the lines.
    const StandardCounts counts{.words = 120,
                                .sentences = 8,
                                .syllables = 170,
                                .letters = 540,
                                .polysyllables = 12,
                                .complexWords = 9,
                                .paragraphs = 3};
    EXPECT_EQ(
        standardCountLines(counts),
        (std::vector<std::string>{"Words: 120", "Sentences: 8", "Paragraphs: 3", "Syllables: 170",
                                  "Letters: 540", "Polysyllables: 12", "Complex words: 9"}));
}

} // namespace
