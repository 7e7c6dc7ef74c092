// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of the hardest sentences.
#include "report/HardestSentencesPage.h"

#include <gtest/gtest.h>

namespace {

// Long enough for a level unless words says otherwise.
SentenceFigures sentence(int paragraph, double grade, std::string text,
                         int words = MinLevelledWords) {
    SentenceFigures figures;
    figures.paragraph = paragraph;
    figures.grade = grade;
    figures.text = std::move(text);
    figures.words = words;
    return figures;
}

} // namespace

TEST(HardestSentencesPage, PrintedLinesWrapAtBlanksAndCutOnlyAWordTooLong) {
    struct Case {
        std::string text;
        std::size_t columns;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 10, {}},
        {"one two three", 20, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one  two", 3, {"one", "two"}},
        // characters, not bytes: five letters of two bytes each fill five columns
        {"ééééé ab", 5, {"ééééé", "ab"}},
        {"abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrappedLines(c.text, c.columns), c.lines) << c.text;
    }
}

// A heading of one long word has the highest grade and no level: it is neither printed nor
// ends the list before the hard sentences.
TEST(HardestSentencesPage, ThePrintedPageListsOnlyHardSentencesHardestFirstOnAPageOfItsOwn) {
    const std::vector<SentenceFigures> sentences = {
        sentence(1, 3.0, "Easy."), sentence(2, 10.5, "Hard one."),
        sentence(3, 43.8, "Redistribution.", 1), sentence(4, 15.0, "Worst.")};
    const SentenceSummary summary = summariseSentences(sentences, 9.0, 4);
    const std::vector<PrintedLine> page = hardestSentencesPage(sentences, 9.0, summary);
    std::vector<std::string> texts;
    for (const PrintedLine& line : page) {
        texts.push_back(line.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Hardest Sentences",
                         "Target grade 9.0: 1 of 4 sentences are hard, 1 very hard; 0 passive; 0 "
                         "adverbs; less than a minute to read",
                         "", "Grade 15.0, very hard, paragraph 4", "Worst.", "",
                         "Grade 10.5, hard, paragraph 2", "Hard one.", ""}));
    EXPECT_TRUE(page.front().newPage);
    EXPECT_TRUE(page.front().bold);
    EXPECT_FALSE(page[1].newPage);

    const std::vector<PrintedLine> none = hardestSentencesPage(sentences, 20.0, summary);
    EXPECT_EQ(none.back().text, "No sentence is above the target grade.");
}

TEST(HardestSentencesPage, ThePrintedPageStopsAtItsNumberOfSentences) {
    std::vector<SentenceFigures> sentences(PrintedHardSentences + 5, sentence(1, 12.0, "Hard."));
    const std::vector<PrintedLine> page = hardestSentencesPage(sentences, 9.0, {});
    std::size_t listed = 0;
    for (const PrintedLine& line : page) {
        listed += line.text.starts_with("Grade ") ? 1 : 0;
    }
    EXPECT_EQ(listed, PrintedHardSentences);
}
