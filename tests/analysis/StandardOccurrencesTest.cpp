// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardOccurrences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<OccurrenceLine>;

// One row of the table: the search for word in text must return exactly the expected lines, in
// text order, and a line without the word has no entry.
struct Case {
    const char* name;
    std::string text;
    // Given in folded form in every row: small letters, a straight apostrophe, a composed accent,
    // "ss" for "ß". The text may spell it otherwise.
    std::string word;
    // Starts and lengths count UTF-8 bytes, not characters: "Don’t" is 7 long because its
    // apostrophe takes three bytes, so after " stop. " the second match starts at 7 + 7 = 14.
    Lines expected;
};

// Each line whole, every occurrence in it marked where it stands.
TEST(StandardOccurrences, FindsEverySpellingOfTheWordAndNothingInsideLongerWords) {
    const Case cases[] = {
        {"apostrophes and case",
         "Don\u2019t stop. don't\nnothing here\nI DON'T know\n",
         "don't",
         {{.lineNumber = 1,
           .text = "Don\u2019t stop. don't",
           .wordStarts = {0, 14},
           .wordLengths = {7, 5}},
          {.lineNumber = 3, .text = "I DON'T know", .wordStarts = {2}, .wordLengths = {5}}}},
        {"accented word, composed or not; the unaccented word is another",
         "Caf\u00e9 au lait, CAF\u00c9, cafe, cafe\u0301\n",
         "caf\u00e9",
         {{.lineNumber = 1,
           .text = "Caf\u00e9 au lait, CAF\u00c9, cafe, cafe\u0301",
           .wordStarts = {0, 15, 28},
           .wordLengths = {5, 5, 6}}}},
        {"a word inside a longer word is not the word",
         "concatenate the cats\nthe cat's bowl\nscat, cat.\n",
         "cat",
         {{.lineNumber = 3, .text = "scat, cat.", .wordStarts = {6}, .wordLengths = {3}}}},
        {"a hyphenated compound is a word for each part, as the counts have it",
         "a well-known fact\n",
         "well",
         {{.lineNumber = 1, .text = "a well-known fact", .wordStarts = {2}, .wordLengths = {4}}}},
        {"full case folding, on a text without a final line end",
         "x\nno Stra\u00dfe, STRASSE",
         "strasse",
         {{.lineNumber = 2,
           .text = "no Stra\u00dfe, STRASSE",
           .wordStarts = {3, 12},
           .wordLengths = {7, 7}}}},
        {"no such word", "the cat sat\n", "dog", {}},
    };
    for (const Case& c : cases) {
        // No row expects more than two lines, so the limit of 100 cuts nothing off here.
        EXPECT_EQ(findStandardOccurrences(c.text, c.word, 100), c.expected) << c.name;
    }
}

TEST(StandardOccurrences, StopsAtTheLimit) {
    const std::string text = "one\ntwo one\none\n";
    // All three lines hold the word; the limit of 2 keeps the first two.
    const Lines found = findStandardOccurrences(text, "one", 2);
    // Ends the test on a wrong size, before found[1] could read past the end.
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[1].lineNumber, 2);
    EXPECT_EQ(found[1].text, "two one"); // whole, what comes before the word too
    EXPECT_TRUE(findStandardOccurrences(text, "one", 0).empty());
    EXPECT_TRUE(findStandardOccurrences(text, "", 10).empty());
}

} // namespace
