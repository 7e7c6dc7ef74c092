// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/HardSentences.h"
#include "analysis/LyAdverbs.h"
#include "analysis/MeasureDocument.h"
#include "analysis/MeasurementCancelled.h"
#include "analysis/PassiveVoice.h"
#include "analysis/StandardMeasurement.h"
#include "bench/TextGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> spanTexts(std::string_view text, const std::vector<TextSpan>& spans) {
    std::vector<std::string> texts;
    for (const TextSpan& span : spans) {
        texts.emplace_back(text.substr(span.start, span.end - span.start));
    }
    return texts;
}

SentenceFigures onlySentence(const std::string& text) {
    const std::vector<SentenceFigures> sentences = measureSentences(text);
    EXPECT_EQ(sentences.size(), 1u) << text;
    return sentences.empty() ? SentenceFigures{} : sentences.front();
}

using Level = SentenceLevel;

// Sentences labelled by hand: words and syllables counted by ear, the grade worked out from
// them (0.39 words per sentence + 11.8 syllables per word - 15.59), the level at the default
// target 9 and at a target of 12, the passive phrases and the -ly adverbs. A sentence of fewer
// than five words has a grade and no level.
struct LabelledSentence {
    std::string text;
    int words;
    int syllables;
    double grade;
    Level atNine;
    Level atTwelve;
    std::vector<std::string> passive;
    std::vector<std::string> adverbs;
};

TEST(HardSentences, HandLabelledSentences) {
    const std::vector<LabelledSentence> table = {
        // 0.39 * 8 + 11.8 * 8 / 8 - 15.59 = -0.67
        {"The doors were closed at nine each night.",
         8,
         8,
         -0.7,
         Level::None,
         Level::None,
         {"were closed"},
         {}},
        // Not passive. 0.39 * 3 + 11.8 * 4 / 3 - 15.59 = 1.313
        {"She was happy.", 3, 4, 1.3, Level::None, Level::None, {}, {}},
        // 0.39 * 12 + 11.8 * 21 / 12 - 15.59 = 9.74: the-1 re-sults-2 have-1 been-1 an-a-lysed-3
        // care-ful-ly-3 by-1 the-1 com-mit-tee-3 o-ver-2 ma-ny-2 months-1
        {"The results have been analysed carefully by the committee over many months.",
         12,
         21,
         9.7,
         Level::Hard,
         Level::None,
         {"been analysed"},
         {"carefully"}},
        // Words that only look like adverbs. 0.39 * 19 + 11.8 * 29 / 19 - 15.59 = 9.83:
        // her-1 friend-ly-2 re-ply-2 to-1 the-1 ug-ly-2 let-ter-2 was-1 read-1 in-1 i-ta-ly-3
        // by-1 a-1 ho-ly-2 man-1 and-1 his-1 love-ly-2 fa-mi-ly-3
        {"Her friendly reply to the ugly letter was read in Italy by a holy man and his lovely "
         "family.",
         19,
         29,
         9.8,
         Level::Hard,
         Level::None,
         {"was read"},
         {}},
        // Adjectives as often as adverbs count as none. 0.39 * 13 + 11.8 * 18 / 13 - 15.59
        // = 5.818
        {"He only came early because the daily train was likely to be late.",
         13,
         18,
         5.8,
         Level::None,
         Level::None,
         {},
         {}},
        // One adverb inside the phrase. 0.39 * 7 + 11.8 * 12 / 7 - 15.59 = 7.369
        {"Frankly, the plan was never tested properly.",
         7,
         12,
         7.4,
         Level::None,
         Level::None,
         {"was never tested"},
         {"Frankly", "properly"}},
        // "get"; fi-red is two. 0.39 * 5 + 11.8 * 6 / 5 - 15.59 = 0.52
        {"They got fired last week.", 5, 6, 0.5, Level::None, Level::None, {"got fired"}, {}},
        // "being". 0.39 * 9 + 11.8 * 11 / 9 - 15.59 = 2.342
        {"The bridge is being built by a local firm.",
         9,
         11,
         2.3,
         Level::None,
         Level::None,
         {"is being built"},
         {}},
        // "not". 0.39 * 6 + 11.8 * 8 / 6 - 15.59 = 2.483
        {"It was not written for children.",
         6,
         8,
         2.5,
         Level::None,
         Level::None,
         {"was not written"},
         {}},
        // A contraction; "weekly" is an adjective as often. 0.39 * 3 + 11.8 * 4 / 3 - 15.59
        // = 1.313
        {"They're paid weekly.", 3, 4, 1.3, Level::None, Level::None, {"They're paid"}, {}},
        // An adjective in -ed and a name after "was". 0.39 * 11 + 11.8 * 12 / 11 - 15.59
        // = 1.573
        {"The hill was naked and it was Fred who saw it.",
         11,
         12,
         1.6,
         Level::None,
         Level::None,
         {},
         {}},
        // A comma between breaks the phrase: the rule is a writer's aid, not grammar.
        // 0.39 * 7 + 11.8 * 10 / 7 - 15.59 = 3.997
        {"The house was, as usual, painted white.", 7, 10, 4.0, Level::None, Level::None, {}, {}},
        // Very hard at 9, hard at 12. 0.39 * 13 + 11.8 * 28 / 13 - 15.59 = 14.895:
        // com-mit-tee-3 re-com-men-ded-4 au-tho-ri-ties-4 re-con-si-der-4 pro-po-sal-3 be-fore-2
        // mee-ting-2, the rest one each
        {"The committee recommended that the authorities reconsider the proposal before the "
         "next meeting.",
         13,
         28,
         14.9,
         Level::VeryHard,
         Level::Hard,
         {},
         {}},
        // 0.39 * 41 + 11.8 * 63 / 41 - 15.59 = 18.53
        {"Any person who obtains a copy of the work may use it for any purpose, provided that "
         "the notice above appears in every copy and that the name of the author is never used "
         "to promote a product without written permission.",
         41,
         63,
         18.5,
         Level::VeryHard,
         Level::VeryHard,
         {"is never used"},
         {}},
        // Headings of the licences in /usr/share/common-licenses: too short for a level, however
        // long their words. 0.39 * 1 + 11.8 * 5 - 15.59 = 43.8: re-dis-tri-bu-tion
        {"Redistribution.", 1, 5, 43.8, Level::None, Level::None, {}, {}},
        // 0.39 * 1 + 11.8 * 4 - 15.59 = 32.0: de-fi-ni-tions
        {"Definitions.", 1, 4, 32.0, Level::None, Level::None, {}, {}},
        // 0.39 * 3 + 11.8 * 10 / 3 - 15.59 = 24.913: li-mi-ta-tion of li-a-bi-li-ty
        {"Limitation of Liability.", 3, 10, 24.9, Level::None, Level::None, {}, {}},
        // 0.39 * 4 + 11.8 * 7 / 4 - 15.59 = 6.62: grant of co-py-right li-cense
        {"Grant of Copyright License.", 4, 7, 6.6, Level::None, Level::None, {}, {}},
        // Four words, hard at 9 if it had a level. 0.39 * 4 + 11.8 * 9 / 4 - 15.59 = 12.52:
        // con-vey-ing mo-di-fied source ver-sions
        {"Conveying Modified Source Versions.", 4, 9, 12.5, Level::None, Level::None, {}, {}},
        // A heading of eight words has its level. 0.39 * 8 + 11.8 * 16 / 8 - 15.59 = 11.13:
        // pro-tec-ting u-sers' le-gal rights from an-ti cir-cum-ven-tion law
        {"Protecting Users' Legal Rights From Anti-Circumvention Law.",
         8,
         16,
         11.1,
         Level::Hard,
         Level::None,
         {},
         {}},
    };
    for (const LabelledSentence& row : table) {
        SCOPED_TRACE(row.text);
        const SentenceFigures sentence = onlySentence(row.text);
        EXPECT_EQ(sentence.text, row.text);
        EXPECT_EQ(sentence.words, row.words);
        EXPECT_EQ(sentence.syllables, row.syllables);
        EXPECT_DOUBLE_EQ(sentence.grade, row.grade);
        EXPECT_EQ(sentenceLevel(sentence.grade, sentence.words, DefaultTargetGrade), row.atNine);
        EXPECT_EQ(sentenceLevel(sentence.grade, sentence.words, 12), row.atTwelve);
        EXPECT_EQ(sentence.passivePhrases, row.passive);
        EXPECT_EQ(spanTexts(row.text, sentence.passive), row.passive);
        EXPECT_EQ(sentence.adverbWords, row.adverbs);
        EXPECT_EQ(spanTexts(row.text, sentence.adverbs), row.adverbs);
    }
}

// Shown grades are compared: 9.04 shows as 9.0, at the target; 13.05 shows as 13.1.
TEST(HardSentences, LevelsCompareTheShownGrade) {
    const struct {
        double grade;
        double target;
        Level level;
    } table[] = {
        {9.0, 9, Level::None},   {9.04, 9, Level::None},      {9.05, 9, Level::Hard},
        {13.0, 9, Level::Hard},  {13.04, 9, Level::Hard},     {13.05, 9, Level::VeryHard},
        {-3.4, 0, Level::None},  {0.1, 0, Level::Hard},       {5.0, 4.5, Level::Hard},
        {16.0, 12, Level::Hard}, {16.1, 12, Level::VeryHard},
    };
    for (const auto& row : table) {
        EXPECT_EQ(sentenceLevel(row.grade, MinLevelledWords, row.target), row.level)
            << row.grade << " against " << row.target;
    }
}

// Five words are the fewest a level is given for, at any grade and any target.
TEST(HardSentences, SentencesOfFewerThanFiveWordsHaveNoLevel) {
    const struct {
        int words;
        double grade;
        Level level;
    } table[] = {
        {0, 43.8, Level::None},  {1, 43.8, Level::None},  {4, 43.8, Level::None},
        {4, 9.5, Level::None},   {5, 9.5, Level::Hard},   {5, 43.8, Level::VeryHard},
        {120, 9.5, Level::Hard}, {120, 9.0, Level::None},
    };
    for (const auto& row : table) {
        EXPECT_EQ(sentenceLevel(row.grade, row.words, DefaultTargetGrade), row.level)
            << row.words << " words at " << row.grade;
    }
    EXPECT_EQ(sentenceLevel(43.8, 4, MinTargetGrade), Level::None);
}

// Positions are UTF-8 offsets of the text measured, first to last character of the sentence,
// quotes and closing marks included; the text as it reads has one blank for each run.
TEST(HardSentences, SpansParagraphsAndReadingText) {
    const std::string text = "Caf\u00e9 first.  \u201cReally?\u201d he asked.\n"
                             "\n"
                             "   Dr. Seuss wrote it\tquickly \u2014 in 1957!  \n"
                             "- - -\n"
                             "Last one";
    const std::vector<SentenceFigures> sentences = measureSentences(text);
    ASSERT_EQ(sentences.size(), 4u);
    const struct {
        int paragraph;
        std::string span;
        std::string reading;
        int words;
    } expected[] = {
        {1, "Caf\u00e9 first.", "Caf\u00e9 first.", 2},
        {1, "\u201cReally?\u201d he asked.", "\u201cReally?\u201d he asked.", 3},
        {2, "Dr. Seuss wrote it\tquickly \u2014 in 1957!",
         "Dr. Seuss wrote it quickly \u2014 in 1957!", 7},
        {3, "Last one", "Last one", 2},
    };
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        SCOPED_TRACE(k);
        const SentenceFigures& sentence = sentences[k];
        EXPECT_EQ(sentence.paragraph, expected[k].paragraph);
        EXPECT_EQ(text.substr(sentence.span.start, sentence.span.end - sentence.span.start),
                  expected[k].span);
        EXPECT_EQ(sentence.text, expected[k].reading);
        EXPECT_EQ(sentence.words, expected[k].words);
    }
    EXPECT_EQ(sentences[2].adverbWords, std::vector<std::string>{"quickly"});
    EXPECT_TRUE(measureSentences("").empty());
    EXPECT_TRUE(measureSentences(" \n - ! \n").empty());
}

// The list is the standard measurement's sentences one by one: as many, with as many words
// and syllables, on every sample, Debian's licences and a long generated text.
TEST(HardSentences, AgreeWithTheStandardCounts) {
    std::vector<std::string> texts;
    for (const char* folder : {PROSELYN_SAMPLES, PROSELYN_CLI_FIXTURES, DOCUMENT_FIXTURES,
                               "/usr/share/common-licenses"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                texts.push_back(
                    measureDocument(entry.path(), {.wordLists = false, .blocks = true}).blockText);
            }
        }
    }
    texts.push_back(textgen::englishText(600'000, {.seed = 7, .lineEnd = textgen::LineEnd::Lf}));
    ASSERT_GT(texts.size(), 20u);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        // Asking for the sentences changes none of the measurement's figures.
        const StandardPass pass = measureStandard(text, {.sentences = true});
        const StandardCounts counts = measureStandard(text).counts;
        EXPECT_EQ(pass.measurement.counts, counts);
        const std::vector<SentenceFigures>& sentences = pass.sentences;
        long long words = 0;
        long long syllables = 0;
        int paragraph = 0;
        for (const SentenceFigures& sentence : sentences) {
            words += sentence.words;
            syllables += sentence.syllables;
            ASSERT_GE(sentence.paragraph, paragraph);
            paragraph = sentence.paragraph;
        }
        EXPECT_EQ(static_cast<long long>(sentences.size()), counts.sentences);
        EXPECT_EQ(words, counts.words);
        EXPECT_EQ(syllables, counts.syllables);
        EXPECT_EQ(paragraph, counts.paragraphs);
    }
}

TEST(HardSentences, Summary) {
    std::vector<SentenceFigures> sentences(7);
    const double grades[] = {3.0, 9.0, 9.1, 13.0, 13.1, 20.0, 43.8};
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        sentences[k].grade = grades[k];
        sentences[k].words = 10;
    }
    sentences[6].words = 1; // a heading: neither hard nor very hard
    sentences[1].passive = {{0, 3}, {5, 9}};
    sentences[4].passive = {{0, 3}};
    sentences[0].adverbs = {{0, 3}};
    sentences[5].adverbs = {{0, 3}, {4, 6}};
    EXPECT_EQ(summariseSentences(sentences, 9, 119), (SentenceSummary{.sentences = 7,
                                                                      .hard = 2,
                                                                      .veryHard = 2,
                                                                      .passive = 2,
                                                                      .adverbs = 3,
                                                                      .readingTimeSeconds = 30}));
    EXPECT_EQ(summariseSentences(sentences, 12, 0).hard, 2);
    EXPECT_EQ(summariseSentences(sentences, 12, 0).veryHard, 1);
    // 238 words a minute: 2380 words are ten minutes, 1 word a quarter of a second.
    EXPECT_EQ(summariseSentences({}, 9, 2380).readingTimeSeconds, 600);
    EXPECT_EQ(summariseSentences({}, 9, 1).readingTimeSeconds, 0);
    EXPECT_EQ(summariseSentences({}, 9, 2).readingTimeSeconds, 1);
}

// The adverb decision on words labelled by hand, the table's shape, and the endings rule.
// Hardest first; equal grades keep their order in the document; sentences too short for a
// level come after the others, however high their grades.
TEST(HardSentences, HardestFirst) {
    std::vector<SentenceFigures> sentences(7);
    const double grades[] = {4.0, 12.5, -1.0, 12.5, 13.0, 43.8, 20.0};
    const int words[] = {9, 12, 6, 15, 20, 1, 4};
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        sentences[k].grade = grades[k];
        sentences[k].words = words[k];
    }
    EXPECT_EQ(hardestFirst(sentences, 3), (std::vector<std::size_t>{4, 1, 3}));
    EXPECT_EQ(hardestFirst(sentences, 9), (std::vector<std::size_t>{4, 1, 3, 0, 2, 5, 6}));
    EXPECT_TRUE(hardestFirst({}, 3).empty());
}

TEST(HardSentences, LyAdverbs) {
    for (const char* adverb : {"quickly", "really", "carefully", "frankly", "poorly", "ably",
                               "unsurprisingly", "unhelpfully"}) {
        EXPECT_TRUE(isLyAdverb(adverb)) << adverb;
    }
    for (const char* other :
         {"family",    "italy",  "friendly", "lovely", "ugly",   "holy", "reply",
          "early",     "only",   "daily",    "likely", "weekly", "july", "apply",
          "butterfly", "kingly", "lively",   "quick",  "fly",    "ly",   ""}) {
        EXPECT_FALSE(isLyAdverb(other)) << other;
    }
}

TEST(HardSentences, PassiveParts) {
    for (const char* be : {"is", "were", "been", "being", "got", "gotten", "wasn't", "they're"}) {
        EXPECT_TRUE(isBeOrGet(be)) << be;
    }
    for (const char* other : {"have", "seem", "'re", "become"}) {
        EXPECT_FALSE(isBeOrGet(other)) << other;
    }
    for (const char* participle : {"closed", "analysed", "agreed", "built", "written", "born"}) {
        EXPECT_TRUE(isPastParticiple(participle)) << participle;
    }
    for (const char* other : {"happy", "red", "bed", "naked", "hundred", "need", "gone"}) {
        EXPECT_FALSE(isPastParticiple(other)) << other;
    }
}

TEST(HardSentences, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(measureSentences("One sentence. Two.", stop.get_token()), MeasurementCancelled);
}

} // namespace
