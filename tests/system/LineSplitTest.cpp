// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/TextFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

using platform::Lines;
using namespace std::string_literals;
using namespace std::string_view_literals;

struct SplitCase {
    std::string text;
    Lines lines;
};

TEST(splitLines, CutsAtEveryKindOfBreakAndStopsAtNul) {
    const SplitCase cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF CR is two breaks, not one
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"no final break", {"no final break"}},
        {"line one\r\nhalf\0gone\r\nalso gone"s, {"line one", "half"}},
        {"ends at\r\n\0rest"s, {"ends at"}},
        {"\0everything hidden\r\n"s, {}},
        {"tab\tand \xE9 stay\r\n", {"tab\tand \xE9 stay"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::splitLines(c.text), c.lines) << "text: " << c.text;
    }
}

TEST(joinLines, PutsCrLfAfterEveryLineTheLastIncluded) {
    EXPECT_EQ(platform::joinLines({}), "");
    EXPECT_EQ(platform::joinLines({""}), "\r\n");
    EXPECT_EQ(platform::joinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// Both forms, the copying one and the one that takes the text over (and ends the last line in
// place when every other break is CR LF already).
TEST(normalizeLineEnds, EqualsJoiningTheSplitLines) {
    for (const std::string& text :
         {""s, "x"s, "a\rb\nc\r\nd"s, "a\r\n"s, "\n\n\r"s, "a\0b"s, "\0a"s, "last\r"s, "a\r\nb"s,
          "a\r\n\r\nb  "s, "a\r\nb\r"s, "a\r\nb\n"s, "a\r\nb\0\r\n"s, "\r\n"s}) {
        const std::string expected = platform::joinLines(platform::splitLines(text));
        EXPECT_EQ(platform::normalizeLineEnds(std::string_view(text)), expected)
            << "text: " << text;
        EXPECT_EQ(platform::normalizeLineEnds(std::string(text)), expected) << "text: " << text;
        EXPECT_EQ(platform::hasNormalizedLineEnds(text), text == expected) << "text: " << text;
    }
}

// The check runs eight bytes at a time: breaks, NULs and bare CRs or LFs at every place of such
// a word, and across two of them, in texts drawn from a fixed seed.
TEST(normalizeLineEnds, AgreesOnLongTextsWithBreaksAnywhere) {
    std::mt19937 random(7);
    const std::string_view alphabet = "abcdefg\r\n\r\n \0"sv;
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 40, 'x');
        for (char& c : text) {
            c = random() % 3 == 0 ? alphabet[random() % alphabet.size()] : 'w';
        }
        const std::string expected = platform::joinLines(platform::splitLines(text));
        ASSERT_EQ(platform::hasNormalizedLineEnds(text), text == expected) << "text: " << text;
        ASSERT_EQ(platform::normalizeLineEnds(std::string(text)), expected) << "text: " << text;
    }
}

// A text in memory has the same lines as the CR LF form, each ended by LF; the last one keeps
// its lack of an end when asked to.
TEST(lfLineEnds, GivesTheLinesOfTheCrLfFormEndedByLf) {
    std::mt19937 random(11);
    const std::string_view alphabet = "abcdefgh\r\n\r\n \0"sv;
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 40, 'x');
        for (char& c : text) {
            c = random() % 3 == 0 ? alphabet[random() % alphabet.size()] : 'w';
        }
        std::string expected;
        for (const std::string& line : platform::splitLines(text)) {
            expected += line + "\n";
        }
        ASSERT_EQ(platform::lfLineEnds(std::string(text)), expected) << "text: " << text;
        const std::string beforeNul = text.substr(0, text.find('\0'));
        if (!beforeNul.empty() && beforeNul.back() != '\r' && beforeNul.back() != '\n') {
            expected.pop_back();
        }
        ASSERT_EQ(platform::lfLineEnds(std::string(text), platform::LastLine::AsItIs), expected)
            << "text: " << text;
    }
}

TEST(workingCopyBytes, IsWindows1252WithCrLfLineEnds) {
    EXPECT_EQ(platform::workingCopyBytes(""), "");
    EXPECT_EQ(platform::workingCopyBytes("caf\u00E9 \u20AC5\n\u03B1 x\n\nend"),
              "caf\xE9 \x80"
              "5\r\n? x\r\n\r\nend\r\n");
}

TEST(splitLines, HandlesLongTextsWithManyShortLines) {
    // Two million breaks of mixed kinds: the cut must still be exact for each.
    std::string text;
    for (int i = 0; i < 500000; ++i) {
        text += "w\r\n\r\rx\n";
    }
    const Lines lines = platform::splitLines(text);
    ASSERT_EQ(lines.size(), 2000000u);
    EXPECT_EQ(lines[0], "w");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "x");
    EXPECT_EQ(lines.back(), "x");
}

} // namespace
