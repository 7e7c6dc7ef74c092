// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardMeasurement.h"
#include "analysis/EnglishSyllables.h"
#include "analysis/ReadabilityFormulas.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Texts counted by hand. Syllables are the CMU Pronouncing Dictionary's ("beautiful" 3,
// "everywhere" 3, "mr" 2); letters are letters and digits only.
struct Counted {
    std::string_view text;
    StandardCounts counts; // words, sentences, syllables, letters, polysyllables, complex,
                           // paragraphs
};

const Counted CountedTexts[] = {
    {"The cat sat on the mat.", {6, 1, 6, 17, 0, 0, 1}},
    // Four polysyllables, all complex: "Beautiful" starts its sentence, "animals" ends in -s.
    {"Beautiful animals wander everywhere. They eat quietly.", {7, 2, 16, 46, 4, 4, 1}},
    // "Jennifer" is a proper noun and "created" has its third syllable from -ed: one complex
    // word, "Yesterday", capitalised only because it starts the sentence. "well-known" is two
    // words.
    {"Yesterday Jennifer created twenty well-known paintings.", {7, 1, 15, 48, 3, 1, 1}},
    // "Mr." ends no sentence (SentenceRulesTest.cpp holds the other abbreviations); "p.m" is
    // one word of two syllables, "5" one syllable.
    {"Mr. Smith arrived at 5 p.m. on Monday.", {8, 1, 12, 27, 0, 0, 1}},
    // A number with its separators is one word; its digits are its letters.
    {"It cost 1,250.50 dollars.", {4, 1, 5, 19, 0, 0, 1}},
    // Typographic and straight apostrophes alike keep a word whole.
    {"I don\u2019t know. I don't know.", {6, 2, 6, 18, 0, 0, 1}},
    // Polish, French and Greek sentences inside English: accents taken off for the English
    // rules ("za-zolc", "de-ja"), Greek by its vowel groups ("Ka-li-me-ra"). "Καλημέρα" starts
    // its sentence, so it is complex.
    {"We wrote three lines. Zażółć gęślą jaźń. C'est déjà la vie. Καλημέρα κόσμε. Then we "
     "stopped.",
     {16, 5, 23, 71, 1, 1, 1}},
    {"Hello", {1, 1, 2, 5, 0, 0, 1}},
    {"", {0, 0, 0, 0, 0, 0}},
    // Segments without a word are no sentences.
    {"... !!! ?\r\n\r\n  -- \"\"", {0, 0, 0, 0, 0, 0}},
};

TEST(StandardMeasurement, CountsTextsAsCountedByHand) {
    for (const auto& [text, counts] : CountedTexts) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(measureStandard(text).counts, counts);
    }
}

TEST(StandardMeasurement, TypographicApostropheCountsAsTheStraightOne) {
    const auto straight = measureStandard("My father's house isn't far.");
    const auto typographic = measureStandard("My father\u2019s house isn\u2019t far.");
    EXPECT_EQ(typographic, straight);
    EXPECT_EQ(straight.counts.words, 5);
    EXPECT_EQ(straight.counts.syllables, 7); // my, fa-ther's, house, is-n't, far
}

TEST(StandardMeasurement, MeasuresLongTextsInPartsAsOneWhole) {
    // Long enough to be cut into parts at line ends; every paragraph is the same, so the
    // whole is exactly that many times one paragraph.
    const std::string paragraph =
        "Mr. Smith arrived at 5 p.m. on Monday. Beautiful animals wander everywhere.\r\n"
        "Yesterday Jennifer created twenty well-known paintings\r\n\r\n";
    const StandardCounts one = measureStandard(paragraph).counts;
    std::string text;
    const int times = 8000;
    for (int i = 0; i < times; ++i) {
        text += paragraph;
    }
    const StandardCounts all = measureStandard(text).counts;
    EXPECT_EQ(all.words, one.words * times);
    EXPECT_EQ(all.sentences, one.sentences * times);
    EXPECT_EQ(all.syllables, one.syllables * times);
    EXPECT_EQ(all.letters, one.letters * times);
    EXPECT_EQ(all.polysyllables, one.polysyllables * times);
    EXPECT_EQ(all.complexWords, one.complexWords * times);
    EXPECT_EQ(all.paragraphs, one.paragraphs * times);
    EXPECT_EQ(one.sentences, 3);
    EXPECT_EQ(one.paragraphs, 2);
}

TEST(StandardMeasurement, AWordOfMillionsOfLettersIsOneWord) {
    const std::string text = "A " + std::string(4'000'000, 'x') + "a" + std::string(10, 'e');
    const StandardCounts counts = measureStandard(text).counts;
    EXPECT_EQ(counts.words, 2);
    EXPECT_EQ(counts.letters, 4'000'012);
    EXPECT_GE(counts.syllables, 2);
}

TEST(StandardMeasurement, ALetterWithATailOfMarksIsOneWord) {
    // 160,000 combining marks on one letter, then the same with words and stops among them.
    std::string marks;
    for (int i = 0; i < 80'000; ++i) {
        marks += "\u0301\u0316";
    }
    EXPECT_EQ(measureStandard("e" + marks).counts, (StandardCounts{1, 1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(measureStandard("Go" + marks + " home. Now" + marks + ".").counts,
              (StandardCounts{3, 2, 3, 9, 0, 0, 1}));
}

TEST(StandardMeasurement, InvalidUtf8IsReplacedNotFatal) {
    const auto measured = measureStandard("Good \xff\xfe day.");
    EXPECT_EQ(measured.counts.words, 2);
    EXPECT_EQ(measured.counts.sentences, 1);
}

// Each formula worked out by hand from the counts above.
struct Scored {
    StandardCounts counts;
    double ease, grade, fog, smog, colemanLiau, ari;
};

const Scored ScoredCounts[] = {
    // 6 words, 1 sentence, 6 syllables, 17 letters: 206.835 - 1.015*6 - 84.6*1 = 116.145;
    // 0.39*6 + 11.8 - 15.59 = -1.45; 0.4*6 = 2.4; SMOG 3.1291 with no polysyllable;
    // L = 283.33, S = 16.67: 16.66 - 4.9333 - 15.8 = -4.0733; 4.71*17/6 + 3 - 21.43 = -5.085.
    {{6, 1, 6, 17, 0, 0}, 116.145, -1.45, 2.4, 3.1291, -4.073333, -5.085},
    // 7 words, 2 sentences, 16 syllables, 46 letters, 4 polysyllables, 4 complex:
    // 206.835 - 3.5525 - 193.371429; 1.365 + 26.971429 - 15.59; 0.4*(3.5 + 57.142857);
    // 1.0430*sqrt(60) + 3.1291; 38.64 - 8.457143 - 15.8; 30.951429 + 1.75 - 21.43.
    {{7, 2, 16, 46, 4, 4}, 9.911071, 12.746429, 24.257143, 11.208143, 14.382857, 11.271429},
    // 7 words, 1 sentence, 15 syllables, 48 letters, 3 polysyllables, 1 complex:
    // 206.835 - 7.105 - 181.285714; 2.73 + 25.285714 - 15.59; 0.4*(7 + 14.285714);
    // 1.0430*sqrt(90) + 3.1291; 40.32 - 4.228571 - 15.8; 32.297143 + 3.5 - 21.43.
    {{7, 1, 15, 48, 3, 1}, 18.444286, 12.425714, 8.514286, 13.023867, 20.291429, 14.367143},
    // One word of two syllables and five letters: 206.835 - 1.015 - 169.2; 0.39 + 23.6 -
    // 15.59; 0.4*1; 3.1291; 29.4 - 29.6 - 15.8; 23.55 + 0.5 - 21.43.
    {{1, 1, 2, 5, 0, 0}, 36.62, 8.4, 0.4, 3.1291, -16.0, 2.62},
};

TEST(ReadabilityFormulas, GiveTheValuesWorkedOutByHand) {
    for (const auto& scored : ScoredCounts) {
        SCOPED_TRACE(scored.counts.words);
        const ReadabilityScores scores = readabilityScores(scored.counts);
        ASSERT_TRUE(scores.fleschReadingEase && scores.fleschKincaidGrade && scores.gunningFog &&
                    scores.smog && scores.colemanLiau && scores.automatedReadability);
        EXPECT_NEAR(*scores.fleschReadingEase, scored.ease, 1e-6);
        EXPECT_NEAR(*scores.fleschKincaidGrade, scored.grade, 1e-6);
        EXPECT_NEAR(*scores.gunningFog, scored.fog, 1e-6);
        EXPECT_NEAR(*scores.smog, scored.smog, 1e-6);
        EXPECT_NEAR(*scores.colemanLiau, scored.colemanLiau, 1e-6);
        EXPECT_NEAR(*scores.automatedReadability, scored.ari, 1e-6);
    }
}

TEST(ReadabilityFormulas, NoValueWithoutAWordOrASentence) {
    const ReadabilityScores none;
    EXPECT_EQ(readabilityScores({0, 0, 0, 0, 0, 0}), none);
    EXPECT_EQ(readabilityScores({3, 0, 4, 12, 0, 0}), none);
    EXPECT_EQ(readabilityScores({0, 2, 0, 0, 0, 0}), none);
    EXPECT_EQ(measureStandard("").scores, none);
    EXPECT_TRUE(measureStandard("Hello").scores.fleschReadingEase.has_value());
}

TEST(EnglishSyllables, DictionaryWordsGetTheDictionaryCount) {
    // Words the spelling rules alone get wrong, so the table must answer.
    const struct {
        std::string_view word;
        int syllables;
    } cases[] = {{"mr", 2},        {"business", 2}, {"evening", 2},    {"recipe", 3},
                 {"wednesday", 2}, {"create", 2},   {"coordinate", 4}, {"people", 2}};
    for (const auto& [word, syllables] : cases) {
        EXPECT_EQ(englishSyllables(word), syllables) << word;
        EXPECT_NE(syllablesByRules(word), syllables) << word;
    }
}

TEST(EnglishSyllables, RulesCountWordsNoDictionaryHolds) {
    // Coinages and names: the rules' vowel groups, silent endings and split vowel pairs.
    const struct {
        std::string_view word;
        int syllables;
    } cases[] = {
        {"blorfle", 2},    {"snarkiness", 3}, {"zindaring", 3},   {"quoxbates", 2},
        {"prewobbled", 3}, {"frabjous", 2},   {"glimmeriest", 4}, {"triodian", 4},
        {"wugs", 1},       {"mcblorf", 2},    {"unflurbed", 2},   {"zorbishness", 3},
        {"dwindlers", 2},  {"plinth's", 1},   {"glotch's", 2},    {"bazooms", 2},
    };
    for (const auto& [word, syllables] : cases) {
        EXPECT_EQ(englishSyllables(word), syllables) << word;
        EXPECT_EQ(syllablesByRules(word), syllables) << word;
    }
}

TEST(EnglishSyllables, ContractionsCountTheirStemAndTheirEnding) {
    EXPECT_EQ(englishSyllables("didn't"), 2);
    EXPECT_EQ(englishSyllables("don't"), 1);
    EXPECT_EQ(englishSyllables("church's"), 2);
    EXPECT_EQ(englishSyllables("father's"), 2);
    EXPECT_EQ(englishSyllables("we'll"), 1);
}

} // namespace
