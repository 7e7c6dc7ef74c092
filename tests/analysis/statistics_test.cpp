/*
 * Checks the readability figures of a document, from its raw counts up to the category name. The
 * scanning tests write a small text file, run ScanDocument on it and then read the outcome from
 * the global Readibility, so the scan has to come before the comparisons. IsLBSentence is shared
 * state too and has to be set before the scan, because it changes the counts. The remaining tests
 * need no file: one hands strings straight to ComputeStatistics, the other feeds CategoryOf ages
 * on both sides of its limits.
 */
#include <cstdint>

#include "AnalysisTestFolder.h"

namespace {

// Holds the counts alone; the averages, both ages and the category are worked out from them in the
// test.
struct Expected {
    std::string_view document; // a plain-text file
    bool isLBSentence;
    std::int32_t chars, words, sentences, syllables;
};

// The reading age written out as the program must form it: in extended precision from the
// stored double averages, rounded to double once.
double ReadingAgeOf(std::int32_t words, std::int32_t sentences, std::int32_t syllables,
                    long double constant) {
    // Divides as double and rounds here, before the weighting. Both words and sentences must be
    // above zero.
    const double wordsPerSentence = static_cast<double>(words) / sentences;
    const double syllablesPerWord = static_cast<double>(syllables) / words;
    // The L suffixes and casts keep the products and the sum in long double, so the outer cast is
    // the one rounding. For 6 words, 1 sentence, 4 syllables and 6.59 this is 2.34 + 7.8667 - 6.59
    // = 3.6167.
    return static_cast<double>(0.39L * static_cast<long double>(wordsPerSentence) +
                               11.8L * static_cast<long double>(syllablesPerWord) - constant);
}

using StatisticsTest = AnalysisTest;

TEST_F(StatisticsTest, CountsTheWorkedExamples) {
    // The counts follow the program's own rules, not a reader's: "Hello world." is 3 words and no
    // sentence under either setting. A line break makes the setting matter: "Go home.\r\nWe ran."
    // gives 6 words and 1 sentence with it, 7 words and none without.
    const Expected cases[] = {
        {"Hello world.", true, 10, 3, 0, 3},
        {"Hello world.", false, 10, 3, 0, 3},
        {"Go home.\r\nWe ran.", true, 12, 6, 1, 4},
        {"Go home.\r\nWe ran.", false, 11, 7, 0, 4},
        {"I saw 7 cats, 10 dogs and 3 birds. Then I went home. ", true, 39, 14, 2, 17},
        {"I saw 7 cats, 10 dogs and 3 birds. Then I went home. ", false, 39, 14, 2, 17},
        {"The little table is made of maple. ", true, 28, 8, 1, 9},
        {"Yes. MY dear. ", true, 11, 4, 2, 2},
        {"7 0 1 2 3", true, 5, 5, 0, 7},
        // an empty line is one more sentence with line breaks as sentences
        {"a\n\nb", true, 4, 3, 2, 1},
        {"a\n\nb", false, 2, 5, 0, 1},
        // blanked marks split words; a full stop inside a number starts a word
        {" x,y/z(w) 3.30", true, 7, 7, 0, 5},
    };
    for (const Expected& c : cases) {
        IsLBSentence = c.isLBSentence;
        ScanDocument(WriteFile("doc.txt", c.document));
        const TReadibility& r = Readibility;
        SCOPED_TRACE(std::string(c.document) + (c.isLBSentence ? " (LB)" : " (no LB)"));
        EXPECT_EQ(r.Chars, c.chars);
        EXPECT_EQ(r.Words, c.words);
        EXPECT_EQ(r.Sentences, c.sentences);
        EXPECT_EQ(r.Syllables, c.syllables);
        // Without words or sentences the averages have no divisor, so zeros and "(unknown)" are
        // expected, and the continue keeps the divisions below from running with a zero.
        if (c.sentences == 0 || c.words == 0) {
            EXPECT_EQ(r.WordsPerSentence, 0.0);
            EXPECT_EQ(r.CharsPerWord, 0.0);
            EXPECT_EQ(r.SyllablesPerWord, 0.0);
            EXPECT_EQ(r.ReadingAge, 0.0);
            EXPECT_EQ(r.GradeLevel, 0.0);
            EXPECT_EQ(r.Category, "(unknown)");
            continue;
        }
        EXPECT_DOUBLE_EQ(r.WordsPerSentence, static_cast<double>(c.words) / c.sentences);
        EXPECT_DOUBLE_EQ(r.CharsPerWord, static_cast<double>(c.chars) / c.words);
        EXPECT_DOUBLE_EQ(r.SyllablesPerWord, static_cast<double>(c.syllables) / c.words);
        EXPECT_DOUBLE_EQ(r.ReadingAge, ReadingAgeOf(c.words, c.sentences, c.syllables, 6.59L));
        EXPECT_DOUBLE_EQ(r.GradeLevel, ReadingAgeOf(c.words, c.sentences, c.syllables, 10.59L));
        // The category follows the reading age, not the grade level: the maple sentence has 9.805
        // and 5.805, and only the first falls in "Young adult fiction".
        EXPECT_EQ(r.Category, CategoryOf(r.ReadingAge));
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
        // IsLBSentence is not set here, yet the first case needs it true: with false that text has
        // no sentence and all its averages would be 0.
        ScanDocument(WriteFile("doc.txt", c.document));
        SCOPED_TRACE(c.document);
        // The figures are written to four decimals, so half a unit of the last one is the
        // tolerance.
        EXPECT_NEAR(Readibility.WordsPerSentence, c.wordsPerSentence, 5e-5);
        EXPECT_NEAR(Readibility.CharsPerWord, c.charsPerWord, 5e-5);
        EXPECT_NEAR(Readibility.SyllablesPerWord, c.syllablesPerWord, 5e-5);
        EXPECT_NEAR(Readibility.ReadingAge, c.readingAge, 5e-5);
        EXPECT_NEAR(Readibility.GradeLevel, c.gradeLevel, 5e-5);
        EXPECT_EQ(Readibility.Category, c.category);
    }
}

TEST_F(StatisticsTest, GoHomeWeRanIsExactlyTheExtendedPrecisionValue) {
    ScanDocument(WriteFile("doc.txt", "Go home.\nWe ran.\n"));
    // 0.39 * 6 + 11.8 * (4 / 6) - 6.59 = 3.61666...
    const long double weighted = 0.39L * 6.0L + 11.8L * static_cast<long double>(4.0 / 6.0);
    // EXPECT_EQ asks for the identical double, where EXPECT_DOUBLE_EQ would let a result a few
    // units in the last place away pass.
    EXPECT_EQ(Readibility.ReadingAge, static_cast<double>(weighted - 6.59L));
    EXPECT_EQ(Readibility.GradeLevel, static_cast<double>(weighted - 10.59L));
}

// ComputeStatistics works on the caller's string: three characters come back unchanged, eleven
// come back as an empty string. Both give a default result, so the string is what tells the two
// paths apart.
TEST_F(StatisticsTest, ThePassLeavesShortTextsAloneAndEmptiesOthers) {
    std::string tiny = "a.b";
    EXPECT_EQ(ComputeStatistics(tiny, true), TReadibility{});
    EXPECT_EQ(tiny, "a.b");

    std::string eleven = "Hello there";
    EXPECT_EQ(ComputeStatistics(eleven, true), TReadibility{});
    EXPECT_EQ(eleven, "");
}

TEST(CategoryOf, TheLastBandThatHoldsDecides) {
    // Lower limits belong to the higher band: 5.999 is still "Primer", 6.0 is "Children's story".
    // Negative ages fall to the first band and high ones stay in the last.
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
        EXPECT_EQ(CategoryOf(age), category) << age;
    }
}

} // namespace
