// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "AnalysisTestFolder.h"
#include "analysis/Occurrences.h"
#include "system/FileError.h"
#include "system/TextFile.h"

namespace {

struct OccurrenceCase {
    std::vector<std::string> lines;
    std::string_view word;
    std::int32_t limit;
    std::string_view text;
};

TEST(computeOccurrenceText, ListsWholeWordLinesByTheTable) {
    const OccurrenceCase cases[] = {
        {{"Then the cat sat.", "The end", "", "other words", "bathe"},
         "the",
         5,
         "Line 1:\r\nthe cat sat.\r\n\r\nLine 2:\r\nThe end\r\n\r\n"},
        {{"The cat, the CAT and the cats."},
         "cat",
         9,
         "Line 1:\r\ncat, the CAT and the cats.\r\n\r\n"},
        {{"an apple a day"}, "a", 1, "Line 1:\r\na day\r\n\r\n"},
        {{"aaa a"}, "a", 1, "Line 1:\r\na\r\n\r\n"},
        // at either end of the line, and before punctuation or a bracket
        {{"we saw the", "the.", "(the)", "the!", "the,x"},
         "the",
         9,
         "Line 1:\r\nthe\r\n\r\nLine 2:\r\nthe.\r\n\r\nLine 3:\r\nthe)\r\n\r\nLine "
         "4:\r\nthe!\r\n\r\n"
         "Line 5:\r\nthe,x\r\n\r\n"},
        // a word character on either side is no whole-word match
        {{"the-end", "thee", "the'", "the`", "the1", "-the", "'the", "xthe"}, "the", 9, ""},
        {{"THE END"}, "the", 1, "Line 1:\r\nTHE END\r\n\r\n"},
        // the limit counts matching lines; empty lines still count in the numbering
        {{"x", "", "x", "x"}, "x", 2, "Line 1:\r\nx\r\n\r\nLine 3:\r\nx\r\n\r\n"},
        {{"x", "x"}, "x", 0, ""},
        {{"x", "x"}, "x", -1, ""},
        {{"x"}, "", 5, ""},
        {{}, "x", 5, ""},
        {{"caf\xE9 au lait"}, "caf\xE9", 1, "Line 1:\r\ncaf\xE9 au lait\r\n\r\n"},
        {{"e\xE9"}, "e", 1, "Line 1:\r\ne\xE9\r\n\r\n"}, // bytes above 127 are no word chars
    };
    for (const OccurrenceCase& c : cases) {
        EXPECT_EQ(computeOccurrenceText(c.lines, c.word, c.limit), c.text)
            << "'" << c.word << "' limit " << c.limit;
    }
}

using FindOccurrencesTest = AnalysisTest;

TEST_F(FindOccurrencesTest, ReadsTheWorkingCopyAfresh) {
    platform::writeText(analysis().workingCopyPath(),
                        "Then the cat sat.\r\nThe end\r\n\r\nother words\r\nbathe");
    analysis().findOccurrences("the", 5);
    EXPECT_EQ(analysis().occurrenceText(),
              "Line 1:\r\nthe cat sat.\r\n\r\nLine 2:\r\nThe end\r\n\r\n");

    platform::writeText(analysis().workingCopyPath(), "nothing here\nbut the end");
    analysis().findOccurrences("the", 5);
    EXPECT_EQ(analysis().occurrenceText(), "Line 2:\r\nthe end\r\n\r\n");
}

TEST_F(FindOccurrencesTest, AMissingWorkingCopyGivesNothing) {
    platform::writeText(analysis().workingCopyPath(), "the left over");
    analysis().findOccurrences("the", 5);
    ASSERT_NE(analysis().occurrenceText(), "");
    std::filesystem::remove(analysis().workingCopyPath());
    analysis().findOccurrences("the", 5);
    EXPECT_EQ(analysis().occurrenceText(), "");
}

TEST_F(FindOccurrencesTest, AnUnreadableWorkingCopyRaisesAndLeavesNothing) {
    platform::writeText(analysis().workingCopyPath(), "the left over");
    analysis().findOccurrences("the", 5);
    ASSERT_NE(analysis().occurrenceText(), "");
    std::filesystem::remove(analysis().workingCopyPath());
    std::filesystem::create_directory(analysis().workingCopyPath());
    EXPECT_THROW(analysis().findOccurrences("the", 5), platform::FileError);
    EXPECT_EQ(analysis().occurrenceText(), "");
}

} // namespace
