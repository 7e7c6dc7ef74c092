// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/TextGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>

using textgen::LineEnd;

namespace {

// Checks the three generators with fixed seeds, so that a failure can be repeated. The helpers
// build options, pick a generator by name, and split or scan its text; the tests then look at
// exact size, line ends, repeatability, word frequencies, distinct tokens and closed tags. Options
// the helpers do not set keep their defaults, so the limits in the tests lean on a wrap column of
// 70 and 4000 words at exponent 1, and must be worked out anew if those change.
textgen::EnglishOptions optionsFor(std::uint64_t seed, LineEnd lineEnd) {
    textgen::EnglishOptions options;
    options.seed = seed;
    options.lineEnd = lineEnd;
    return options;
}

std::string generate(const std::string& kind, std::size_t chars, std::uint64_t seed,
                     LineEnd lineEnd) {
    if (kind == "html") {
        return textgen::htmlText(chars, optionsFor(seed, lineEnd));
    }
    if (kind == "adversarial") {
        return textgen::adversarialText(chars, seed, lineEnd);
    }
    return textgen::englishText(chars, optionsFor(seed, lineEnd));
}

// Every CR is followed by LF (for CR LF text) or there is no CR at all (for LF text).
bool lineEndsAre(const std::string& text, LineEnd lineEnd) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR as the very last character counts as broken too, since a cut between CR and LF
        // would leave just that.
        if (text[i] == '\r' &&
            (lineEnd == LineEnd::Lf || i + 1 == text.size() || text[i + 1] != '\n')) {
            return false;
        }
        if (text[i] == '\n' && lineEnd == LineEnd::CrLf && (i == 0 || text[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

// getline takes off the LF and the CR is removed here, so both kinds of line end give equal lines.
// Blank lines stay as empty strings, but a final line end adds no extra one.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(TextGen, EveryKindHasExactlyTheRequestedSizeAndCleanLineEnds) {
    for (const std::string kind : {"english", "html", "adversarial"}) {
        for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
            // Sizes up to 3 are below the 18 characters of the page ending with CR LF, where the
            // page is simply cut off, so only the size is checked for them.
            for (const std::size_t chars : {0, 1, 2, 3, 70, 71, 500, 4099, 250'000}) {
                const std::string text = generate(kind, chars, 7, lineEnd);
                SCOPED_TRACE(kind + " " + std::to_string(chars));
                EXPECT_EQ(text.size(), chars);
                if (chars >= 70) {
                    EXPECT_TRUE(text.ends_with(textgen::lineEndText(lineEnd)));
                    EXPECT_TRUE(lineEndsAre(text, lineEnd));
                }
            }
        }
    }
}

TEST(TextGen, SameSeedSameTextOtherSeedOtherText) {
    for (const std::string kind : {"english", "html", "adversarial"}) {
        SCOPED_TRACE(kind);
        const std::string first = generate(kind, 100'000, 11, LineEnd::CrLf);
        EXPECT_EQ(first, generate(kind, 100'000, 11, LineEnd::CrLf));
        EXPECT_NE(first, generate(kind, 100'000, 12, LineEnd::CrLf));
    }
}

TEST(TextGen, EnglishIsWrappedProseWithParagraphsAndZipfFrequencies) {
    const std::string text = textgen::englishText(300'000, optionsFor(3, LineEnd::CrLf));
    const std::vector<std::string> lines = linesOf(text);
    std::size_t blankLines = 0;
    bool paragraphStart = true;
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_LE(line.size(), 70u) << line;
        if (line.empty()) {
            ++blankLines;
            paragraphStart = true;
            continue;
        }
        if (paragraphStart) {
            // A sentence starts with a capital, or with a number.
            EXPECT_TRUE((line[0] >= 'A' && line[0] <= 'Z') || (line[0] >= '0' && line[0] <= '9'))
                << line;
            paragraphStart = false;
        }
        EXPECT_NE(line.front(), ' ');
        // Only the cut at the exact size may leave a blank at the end of the last line.
        if (i + 1 < lines.size()) {
            EXPECT_NE(line.back(), ' ');
        }
        // Words keep their capital and punctuation, so "The" and "the," are counted apart from
        // "the", and the ratios below compare the bare lower-case forms.
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            ++counts[word];
        }
    }
    EXPECT_GT(blankLines, lines.size() / 20);
    EXPECT_NE(text.find(", "), std::string::npos);
    EXPECT_NE(text.find('?'), std::string::npos);
    // Rank 1 about twice as frequent as rank 2 and three times as rank 3 under Zipf's law.
    EXPECT_GT(counts["the"], 1.5 * counts["of"]);
    // Ranks 2 and 3 weigh 1/2 and 1/3, a ratio of 1.5. The bound of 1.2, like the 1.5 for an
    // expected 2 above, leaves room for chance.
    EXPECT_GT(counts["of"], 1.2 * counts["and"]);
    EXPECT_GT(counts.size(), 2000u);
}

TEST(TextGen, AdversarialTokensAreAllDistinctAndEachFollowsABlank) {
    const std::string text = textgen::adversarialText(1'000'000, 5, LineEnd::CrLf);
    std::unordered_set<std::string> seen;
    std::size_t tokens = 0;
    for (const std::string& line : linesOf(text)) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), ' ');
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            ++tokens;
            // The last token may be cut short, but it is then shorter than the others and so still
            // differs from them.
            EXPECT_TRUE(seen.insert(word).second) << word;
        }
    }
    // This size needs tokens of 4 letters, as 26^3 = 17576 is too few. With its blank a token
    // takes 5 characters, so 14 fill a line of 70, or 72 with CR LF, and 1,000,000 characters hold
    // about 194,000.
    EXPECT_GT(tokens, 190'000u);
}

TEST(TextGen, HtmlIsAPageWithNoTagOrEntityLeftOpen) {
    const std::string page = textgen::htmlText(200'003, optionsFor(9, LineEnd::CrLf));
    EXPECT_TRUE(page.starts_with("<html><head><title>"));
    EXPECT_TRUE(page.ends_with("\r\n</body></html>\r\n"));
    EXPECT_NE(page.find("<body>"), std::string::npos);
    EXPECT_NE(page.find("<p>"), std::string::npos);
    EXPECT_NE(page.find("&amp;"), std::string::npos);
    bool inTag = false;
    for (const char c : page) {
        if (c == '<') {
            // A tag cut off halfway would still be open when the '<' of the closing tail arrives,
            // and would fail here.
            ASSERT_FALSE(inTag);
            inTag = true;
        } else if (c == '>') {
            ASSERT_TRUE(inTag);
            inTag = false;
        }
    }
    EXPECT_FALSE(inTag);
}
