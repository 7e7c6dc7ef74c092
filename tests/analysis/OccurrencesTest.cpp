// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Occurrences.h"
#include "report/OccurrenceText.h"

namespace {

struct OccurrenceCase {
    std::vector<std::string> lines;
    std::string_view word;
    std::int32_t limit;
    std::string_view text;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(findOccurrences, ListsWholeWordLinesByTheTable) {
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
        EXPECT_EQ(occurrenceText(findOccurrences(joined(c.lines), c.word, c.limit)), c.text)
            << "'" << c.word << "' limit " << c.limit;
    }
}

// Where the word stands whole in each listed line: the window highlights these, and only these.
TEST(findOccurrences, GivesTheLineNumbersAndEveryWholeWordPosition) {
    const std::vector<OccurrenceLine> found =
        findOccurrences("Then the cat sat.\nThe end, the-end, the\n\nbathe\nthe", "the", 5);
    const std::vector<OccurrenceLine> expected = {
        {1, "the cat sat.", {0}, {}},
        {2, "The end, the-end, the", {0, 18}, {}},
        {5, "the", {0}, {}},
    };
    EXPECT_EQ(found, expected);
}

// A word that begins with a blank matches at the start of a line, as if a blank stood there.
TEST(findOccurrences, ALeadingBlankOfTheWordMatchesAtTheStartOfALine) {
    const std::vector<OccurrenceLine> found = findOccurrences("the cat\nsaw the, the\n", " the", 5);
    const std::vector<OccurrenceLine> expected = {{1, " the cat", {0}, {}}, {2, " the", {0}, {}}};
    EXPECT_EQ(found, expected);
}

} // namespace
