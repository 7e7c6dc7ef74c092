// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences and paragraphs of the standard measurement, counted by hand. The text is the
// block text: one paragraph, heading, list item or table cell a line.
#include "analysis/StandardMeasurement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct Counted {
    std::string_view text;
    std::int64_t sentences;
    std::int64_t paragraphs;
};

// Where ICU's sentence boundaries with ICU's own English abbreviations give another count, the
// comment says so ("ICU: 2"); the other rows hold breaks that the rules must leave alone.
const Counted Abbreviations[] = {
    {"Ask the U.S. Army now.", 1, 1},                      // ICU: 2
    {"The U.S. Government is big.", 1, 1},                 // ICU: 2
    {"See the U.K. Navy.", 1, 1},                          // ICU: 2
    {"At 5 p.m. Smith came.", 1, 1},                       // ICU: 2
    {"See Vol. 3, No. 3 of the Annals.", 1, 1},            // ICU: 2
    {"Dr. Seuss wrote it.", 1, 1},                         // ICU: 2
    {"Mr. Smith met Dr. Jones on Main St. in May.", 1, 1}, // ICU: 2
    {"Prof. Jones met Mrs. Brown. They talked.", 2, 1},    // titles of ICU's own list
    {"See e.g. Paris and Rome.", 1, 1},                    // ICU: 2
    {"Smith & Co. Ltd. was sold.", 1, 1},                  // ICU: 2
    {"It was OK. Then we left.", 2, 1},                    // ICU: 1, its list holds "OK."
    // A word sentences begin with after an abbreviation that may end one.
    {"I met him in the U.S. He was tall.", 2, 1},
    {"The meeting is at 10 a.m. We will start on time.", 2, 1},
    {"Sammy Davis Jr. The entertainer sang.", 2, 1},
    {"He earned a Ph.D. In 1990 he left.", 2, 1},
    {"I was born on Jan. 5, 1990. It rained.", 2, 1},
    // "etc." ends a sentence before a capital letter, not before a lower-case word.
    {"We bought apples, pears, etc. Then we ate.", 2, 1},
    {"We bought apples, pears, etc. and ate them.", 1, 1},
    // An abbreviation never reaches over a line end.
    {"I met Mr.\nSmith there.", 2, 2},
};

const Counted InitialsAndQuotations[] = {
    {"Wile E. Coyote ran.", 1, 1},        // ICU: 2
    {"J. R. R. Tolkien wrote it.", 1, 1}, // ICU: 4
    {"J. A. Smith wrote it.", 1, 1},      // ICU: 3; "A." is an initial, not the article
    {"He chose plan B. Then he left.", 2, 1},
    {"World War I. The end came.", 2, 1},
    {"\u201CReally?\u201D he asked.", 1, 1},     // ICU: 2
    {"He said \u2018no!\u2019 and left.", 1, 1}, // ICU: 2
    {"\u201CStop!\u201D She ran.", 2, 1},
    {"\u201CWhy?\u201D asked Tom. \u201CBecause.\u201D", 2, 1}, // ICU: 3
    {"Is it? Yes! It is.", 3, 1},
};

const Counted Blocks[] = {
    // A heading, then its paragraph.
    {"Preparation\nSoak the lentils overnight. Cook them slowly.", 3, 2},
    // A list of three items without full stops.
    {"Soak the lentils\nChop the carrots\nStir in the spices", 3, 3},
    {"Hello world\r\nSecond line\rThird line", 3, 3},
    // Blank lines and lines without a word are neither sentences nor paragraphs.
    {"One.\n\n\n...\n\nTwo.", 2, 2},
};

template <std::size_t N> void expectCounts(const Counted (&cases)[N]) {
    for (const auto& [text, sentences, paragraphs] : cases) {
        SCOPED_TRACE(std::string(text));
        const StandardCounts counts = measureStandard(text).counts;
        EXPECT_EQ(counts.sentences, sentences);
        EXPECT_EQ(counts.paragraphs, paragraphs);
    }
}

TEST(SentenceRules, AbbreviationsEndASentenceOnlyWhereAReaderEndsIt) {
    expectCounts(Abbreviations);
}

TEST(SentenceRules, InitialsAndQuotationsGoOnWithTheirSentence) {
    expectCounts(InitialsAndQuotations);
}

TEST(SentenceRules, EveryLineIsABlockAndEndsItsSentence) {
    expectCounts(Blocks);
}

} // namespace
