// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

TEST(Cp1252, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = platform::cp1252ToUtf8(all);
    EXPECT_TRUE(platform::isValidUtf8(utf8));
    EXPECT_EQ(platform::utf8ToCp1252(utf8), all);
}

TEST(Cp1252, MapsTheWindowsRangeToItsCharacters) {
    EXPECT_EQ(platform::cp1252ToUtf8("\x80\x85\x91\x92\x96\x97\x9F"),
              "\u20AC\u2026\u2018\u2019\u2013\u2014\u0178");
    EXPECT_EQ(platform::cp1252ToUtf8("\xE9\xA0\xFF"), "\u00E9\u00A0\u00FF");
    EXPECT_EQ(platform::cp1252ToUnicode(0x81), u'\u0081');
    EXPECT_EQ(platform::unicodeToCp1252(U'\u2122'), '\x99');
    EXPECT_EQ(platform::unicodeToCp1252(U'\u0080'), '?'); // a C1 control Windows-1252 lacks
    EXPECT_EQ(platform::unicodeToCp1252(U'\u0100'), '?');
}

TEST(utf8ToCp1252, GivesOneMissingMarkPerMissingCharOrBrokenSequence) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\u20AC \u00E9 \u201Cq\u201D", "\x80 \xE9 \x93q\x94"},
        {"\u03B1\u4E2D\U0001F600", "???"},
        {"a\xC3", "a?"},              // cut off at the end
        {"\xE2\x82x", "?x"},          // cut off before another character
        {"\xC0\xAF", "??"},           // overlong
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF4\x90\x80\x80", "????"}, // above U+10FFFF
        {"\x80", "?"},                // a lone continuation byte
        {"\xFF", "?"},
        {"nul\0kept"s, "nul\0kept"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        // In place, with a mark of one's own: the same bytes, the mark where "?" stood for none.
        std::string marked = c.cp1252;
        for (std::size_t i = 0; i < marked.size(); ++i) {
            if (marked[i] == '?') {
                marked[i] = '#';
            }
        }
        EXPECT_EQ(platform::utf8ToCp1252(std::string(c.utf8), '#'), marked) << c.utf8;
    }
    EXPECT_EQ(platform::utf8ToCp1252(std::string("why?\u03B1"), '#'), "why?#");
}

TEST(isValidUtf8, AcceptsOnlyWellFormedUtf8) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"ascii", true},
        {"\xC3\xA9", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xEF\xBF\xBF", true},
        {"\xC3", false},
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},
        {"\xED\xBF\xBF", false},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
        {"\xE9t\xE9", false},
    };
    for (const auto& [bytes, valid] : cases) {
        EXPECT_EQ(platform::isValidUtf8(bytes), valid) << bytes;
    }
}

TEST(decodeDocumentBytes, FollowsTheEncodingRule) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"plain ascii", "plain ascii"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "caf\u00E9"},
        {"\xEF\xBB\xBF"
         "caf\xE9!",
         "caf\uFFFD!"},               // marked UTF-8 but broken
        {"caf\xC3\xA9", "caf\u00E9"}, // valid UTF-8
        // a single high byte after whole words of plain bytes, and in the last, short one
        {"sixteen bytes of caf\xC3\xA9", "sixteen bytes of caf\u00E9"},
        {"a word of eight\xC3\xA9", "a word of eight\u00E9"},
        {"caf\xE9 \x80\x81", "caf\u00E9 \u20AC\u0081"}, // Windows-1252
        {"\xC3\xA9t\xE9", "\u00C3\u00A9t\u00E9"},       // mostly UTF-8 is not UTF-8
        {"\xFF\xFE"
         "a\0\xE9\0\x14\x20"s,
         "a\u00E9\u2014"}, // UTF-16 LE
        {"\xFE\xFF"
         "\0a\0\xE9\x20\x14"s,
         "a\u00E9\u2014"}, // UTF-16 BE
        {"\xFF\xFE"
         "=\xD8\0\xDE"s,
         "\U0001F600"}, // a surrogate pair
        {"\xFF\xFE"
         "\0\xDC"
         "a\0"s,
         "\uFFFDa"}, // an unpaired low surrogate
        {"\xFF\xFE"
         "\0\xD8"
         "a\0"s,
         "\uFFFDa"}, // an unpaired high surrogate
        {"\xFF\xFE"
         "=\xD8"s,
         "\uFFFD"}, // a high surrogate at the end
        {"\xFF\xFE"
         "a\0b"s,
         "a\uFFFD"}, // an odd final byte
        {"\xFF\xFE"
         "a\0\0\0b\0"s,
         "a\0b"s}, // U+0000 stays a NUL for the NUL rule
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::decodeDocumentBytes(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(platform::decodeDocumentBytes(std::string(c.bytes)), c.text) << c.bytes;
        EXPECT_TRUE(platform::isValidUtf8(platform::decodeDocumentBytes(c.bytes))) << c.bytes;
    }
}

} // namespace

TEST(firstNulOffset, IsWhereTheDecodedTextHasItsFirstNul) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::optional<std::size_t>> cases[] = {
        {"no nul here", std::nullopt},
        {"", std::nullopt},
        {"ab\0cd\0"sv, 2},
        {"\0"sv, 0},
        {"\xEF\xBB\xBF"
         "ab\0"sv,
         5},                // after a UTF-8 byte-order mark
        {"caf\xE9\0"sv, 4}, // Windows-1252
        {"\xFF\xFE"
         "a\0\0\x01\0\0"sv,
         6},                            // UTF-16 LE: U+0100 is no NUL
        {"\xFE\xFF\0a\x01\0\0\0"sv, 6}, // UTF-16 BE
        {"\xFF\xFE"
         "a\0b\0"sv,
         std::nullopt}, // zero bytes, but no NUL character
        {"\xFF\xFE"
         "a\0\0"sv,
         std::nullopt}, // an odd last byte is no character
    };
    for (const auto& [bytes, offset] : cases) {
        EXPECT_EQ(platform::firstNulOffset(bytes), offset) << testing::PrintToString(bytes);
    }
}
