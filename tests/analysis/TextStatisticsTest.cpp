// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

// The pass sees a plain text with CR LF line ends and its ten-blank tail, and stops eleven
// characters before the end: the text and its last CR are all it visits. A character counts
// unless it is a blank (a CR, and an LF that ends no sentence, are blanks; so is a full stop
// before anything but a blank); a word is a blank before a non-blank; a sentence is a mark
// (. ! ? ; :) before a blank, or an LF that ends one. A vowel before a non-vowel is a syllable,
// an "e" before "s" or "d", or before a blank but not after an "l", takes one back; a digit is
// one, 0 and 7 two. Reading age 0.39 * words/sentences + 11.8 * syllables/words - 6.59, the
// grade 4 less.
TEST_F(StatisticsTest, CountsTheWorkedExamples) {
    const Expected cases[] = {
        // Hello world.CR: 10 letters; words at the blank before "w", the full stop (before the
        // CR, so a blank) and the CR; no sentence, so no figures; "e" "o" "o" 3 syllables.
        {"Hello world.", true, 10, 3, 0, 3, 0, 0, "(unknown)"},
        {"Hello world.", false, 10, 3, 0, 3, 0, 0, "(unknown)"},
        // Go home.CR LF We ran.CR: 11 letters and the LF 12 characters; words at the blanks
        // before "home" and "ran", the two full stops and the two CRs: 6; one sentence, the LF;
        // "o" "o" "e" "a" 4 syllables ("We" takes its "e" back, "home" keeps it before the full
        // stop). 0.39 * 6/1 + 11.8 * 4/6 - 6.59 = 2.34 + 7.8667 - 6.59 = 3.6167; grade -0.3833.
        {"Go home.\r\nWe ran.", true, 12, 6, 1, 4, 3.6166666666666663, -0.38333333333333375,
         "Primer"},
        // The LF a blank: 11 characters, one word more, no sentence.
        {"Go home.\r\nWe ran.", false, 11, 7, 0, 4, 0, 0, "(unknown)"},
        // 39 characters (the comma a blank); 14 words: the blanks before the twelve words after
        // "I" (the comma and the blank after it one), the last blank and the CR; two sentences,
        // the full stops; syllables: I 1, saw 1, 7 2, cats 1, 10 3, dogs 1, and 1, 3 1, birds 1,
        // Then 1, I 1, went 1, home 2 = 17.
        // 0.39 * 14/2 + 11.8 * 17/14 - 6.59 = 2.73 + 14.3286 - 6.59 = 10.4686; grade 6.4686.
        {"I saw 7 cats, 10 dogs and 3 birds. Then I went home. ", true, 39, 14, 2, 17,
         10.468571428571428, 6.468571428571427, "Young adult fiction"},
        {"I saw 7 cats, 10 dogs and 3 birds. Then I went home. ", false, 39, 14, 2, 17,
         10.468571428571428, 6.468571428571427, "Young adult fiction"},
        // 28 characters; 8 words (six blanks before a word, the last blank, the CR); one
        // sentence; The 0, little 2, table 2 (an "e" after "l" stays), is 1, made 1, of 1, maple
        // 2 (its "e" before the full stop) = 9. 0.39 * 8 + 11.8 * 9/8 - 6.59 = 3.12 + 13.275 -
        // 6.59 = 9.805; grade 5.805.
        {"The little table is made of maple. ", true, 28, 8, 1, 9, 9.805, 5.805,
         "Young adult fiction"},
        // 11 characters; 4 words (before "MY" and "dear", the last blank, the CR); two
        // sentences; Yes 0 ("Y" before a vowel, "e" before "s"), MY 1, dear 1 ("e" before a
        // vowel) = 2. 0.39 * 4/2 + 11.8 * 2/4 - 6.59 = 0.78 + 5.9 - 6.59 = 0.09; grade -3.91.
        {"Yes. MY dear. ", true, 11, 4, 2, 2, 0.09, -3.91, "Primer"},
        // 5 digits, 5 words (four blanks and the CR), syllables 2 + 2 + 1 + 1 + 1 = 7; no
        // sentence.
        {"7 0 1 2 3", true, 5, 5, 0, 7, 0, 0, "(unknown)"},
        // a CR LF CR LF b CR: an empty line is one more sentence with line breaks as sentences.
        // "a" "b" and the two LFs 4 characters; words at the CRs 3; sentences the LFs 2;
        // syllables "a" 1. 0.39 * 3/2 + 11.8 * 1/3 - 6.59 = 0.585 + 3.9333 - 6.59 = -2.0717;
        // grade -6.0717.
        {"a\n\nb", true, 4, 3, 2, 1, -2.0716666666666668, -6.071666666666667, "Primer"},
        // The LFs blanks: 2 characters, 5 words (every CR and LF), no sentence.
        {"a\n\nb", false, 2, 5, 0, 1, 0, 0, "(unknown)"},
        // Blanked marks split words; a full stop inside a number is a blank and starts a word:
        // x y z w 3 3 0 are 7 characters; words at the blanks before x y z w, before each 3, and
        // the CR: 7; "y" 1, 3 1, 3 1, 0 2 = 5 syllables.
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

// A text in memory (LF line ends, no padding) has the figures of the text the classic rules
// were made for: the same lines ended by CR LF, with the padding behind them.
TEST(classicStatistics, EqualsThePassOverTheCrLfTextAndItsPadding) {
    std::vector<std::string> texts = {"",
                                      "a",
                                      "Hi.",
                                      "Hi.\n",
                                      "\n",
                                      "\n\nGo.\n",
                                      "\nHello world.\nSecond line!\n",
                                      "No line end at the end",
                                      "The apple dies. Idle tables\n\nare made; all ended\n",
                                      "1997 and 2007, 70.5 and 0.7\n"};
    std::mt19937 random(5);
    const std::string_view alphabet = "aelsdy .!;,\n07";
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 30, 'x');
        for (char& c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        std::string crLf;
        for (const char c : text) {
            crLf += c == '\n' ? "\r\n" : std::string(1, c);
        }
        for (const std::size_t padding : {std::size_t{0}, std::size_t{10}}) {
            const std::string classic = crLf + std::string(padding, ' ');
            EXPECT_EQ(classicLength(text, padding), classic.size()) << text;
            for (const bool lineBreaks : {true, false}) {
                ASSERT_EQ(classicStatistics(text, padding, lineBreaks),
                          computeStatistics(classic, lineBreaks))
                    << "text: " << text << " padding " << padding << " " << lineBreaks;
            }
        }
    }
}

// The rules written out plainly, one character at a time, to hold the fast pass against.
TextStatistics plainStatistics(std::string text, bool lineBreaksEndSentences) {
    TextStatistics r;
    if (text.size() < 4) {
        return r;
    }
    const std::string_view splitters = ",/{[]|\\=+)(*^~#@\"";
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    const auto isVowel = [&](char c) {
        return std::string_view("aeiouy").find(lower(c)) != std::string_view::npos;
    };
    if (splitters.find(text[0]) != std::string_view::npos) {
        text[0] = ' ';
    }
    bool previousIsL = false;
    for (std::size_t i = 0; i + 12 <= text.size(); ++i) {
        if (splitters.find(text[i + 1]) != std::string_view::npos) {
            text[i + 1] = ' ';
        }
        char& c = text[i];
        const char next = text[i + 1];
        if (c == '\r' || (c == '\n' && !lineBreaksEndSentences) || (c == '.' && next != ' ')) {
            c = ' ';
        }
        if ((std::string_view(".!?;:").find(c) != std::string_view::npos && next == ' ') ||
            c == '\n') {
            ++r.sentences;
        }
        r.words += c == ' ' && next != ' ' ? 1 : 0;
        r.chars += c != ' ' ? 1 : 0;
        r.syllables += isVowel(c) && !isVowel(next) ? 1 : 0;
        if (lower(c) == 'e' &&
            (lower(next) == 's' || lower(next) == 'd' || (next == ' ' && !previousIsL))) {
            --r.syllables;
        }
        r.syllables += c == '0' || c == '7' ? 2 : (c >= '1' && c <= '9' ? 1 : 0);
        previousIsL = lower(c) == 'l';
    }
    return r;
}

// Every byte value, in texts long enough to cross the points where the pass carries its
// counts over, gives the counts of the rules written out plainly.
TEST(computeStatistics, CountsEveryByteAsThePlainRules) {
    std::mt19937 random(11);
    const std::string_view common = "ae lsdy.!?;:,\r\n07(\"E";
    for (int round = 0; round < 40; ++round) {
        std::string text(random() % 70000, 'x');
        for (char& c : text) {
            c = random() % 2 == 0 ? common[random() % common.size()] : static_cast<char>(random());
        }
        for (const bool lineBreaks : {true, false}) {
            const TextStatistics expected = plainStatistics(text, lineBreaks);
            const TextStatistics r = computeStatistics(text, lineBreaks);
            ASSERT_EQ(r.chars, expected.chars) << round;
            ASSERT_EQ(r.words, expected.words) << round;
            ASSERT_EQ(r.sentences, expected.sentences) << round;
            ASSERT_EQ(r.syllables, expected.syllables) << round;
        }
    }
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
