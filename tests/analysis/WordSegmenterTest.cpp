// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/Utf16.h"
#include "analysis/UnicodeSegmentsInternal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The fast scanner must give exactly ICU's word boundaries. Texts drawn from characters of
// every class ICU's word rules name, those the scanner knows and those it leaves to ICU, in
// every order.
TEST(WordSegmenter, GivesIcusWordsOnEveryMixOfCharacters) {
    // Letters and digits first: most draws take one of them, so the joining rules get their
    // chance.
    const std::u32string common = U"aZ\u00E9\u0142"
                                  U"07"
                                  U"@";
    const std::u32string rare = U"\u01C0\u00AA\u03B1"     // letters: a click letter, ordinal, Greek
                                U"\u0661"                 // an Arabic-Indic digit
                                U".\u2018\u2019\u2024'"   // MidNumLet and Single_Quote
                                U":\u00B7\u2027"          // MidLetter, ':' as ICU has it
                                U",;\u037E"               // MidNum
                                U"_\u203F"                // ExtendNumLet
                                U"\"\u05D0"               // Double_Quote and Hebrew_Letter
                                U"\u30A2\u3042\u4E00"     // Katakana, Hiragana, Han
                                U"\u00AD\u200E\u2060"     // Format
                                U"\u0301\u200D"           // Extend, ZWJ
                                U"\U0001F1E6\U0001F600"   // a Regional_Indicator, an emoji
                                U" \t\u3000"              // spaces
                                U"\r\n\u000B\u0085\u2028" // line ends and Newline
                                U"/-!#\u00A0\u00AB\u00D7\u2014\u201C\u2026"; // others
    WordSegmenter segmenter;
    IcuWordBreaker icu;
    std::uint64_t state = 12345;
    auto draw = [&](std::size_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    for (int round = 0; round < 20000; ++round) {
        std::u16string text;
        const std::size_t length = 1 + draw(12);
        for (std::size_t i = 0; i < length; ++i) {
            appendUtf16(text, draw(3) == 0 ? rare[draw(rare.size())] : common[draw(common.size())]);
        }
        ASSERT_EQ(segmenter.words(text), icu.words(text))
            << "round " << round << ", text of " << text.size() << " units";
    }
}

std::u16string readUtf16(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return utf16FromUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Real prose: the licence texts every Debian system has, and lines of our own with e-mail
// addresses, web addresses and times.
TEST(WordSegmenter, GivesIcusWordsOnRealDocuments) {
    std::vector<std::filesystem::path> documents{ANALYSIS_FIXTURES "/addresses.txt"};
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/common-licenses")) {
        if (entry.is_regular_file()) {
            documents.push_back(entry.path());
        }
    }
    ASSERT_GT(documents.size(), 5U);
    WordSegmenter segmenter;
    IcuWordBreaker icu;
    for (const std::filesystem::path& path : documents) {
        const std::u16string text = readUtf16(path);
        ASSERT_FALSE(text.empty()) << path;
        EXPECT_EQ(segmenter.words(text), icu.words(text)) << path;
    }
}

TEST(WordSegmenter, KeepsNumbersContractionsAndAbbreviationsWhole) {
    const std::u16string text =
        u"Don\u2019t pay 1,250.50 at 5 p.m. for e.g. well-known snake_case __ 3rd\r\n"
        u"caf\u00E9 co\u00ADop";
    WordSegmenter segmenter;
    std::vector<std::u16string> words;
    for (const WordSpan& word : segmenter.words(text)) {
        words.push_back(text.substr(word.start, word.end - word.start));
    }
    const std::vector<std::u16string> expected{
        u"Don\u2019t", u"pay",  u"1,250.50", u"at",         u"5",   u"p.m",       u"for",
        u"e.g",        u"well", u"known",    u"snake_case", u"3rd", u"caf\u00E9", u"co\u00ADop"};
    EXPECT_EQ(words, expected);
}

std::u16string repeated(std::u16string_view part, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

std::string repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

TEST(WordKey, FoldsNormalisesAndBoundsRunsOfMarks) {
    const struct {
        std::u16string word;
        std::string key;
    } cases[] = {
        {u"Don\u2019t", "don't"},
        {u"CAF\u00C9", "caf\u00e9"},
        {u"Cafe\u0301", "caf\u00e9"},            // composed
        {u"e\u0301\u0316", "\u00e9\u0316"},      // marks in canonical order, then composed
        {u"\u0391\u0301\u03A3", "\u03ac\u03c3"}, // Greek, folded and composed
        {u"o" + repeated(u"\u0316", 30), "o" + repeated("\u0316", 30)}, // 30 marks stay
        // Past 30 marks in a row a combining grapheme joiner ends the run, so that ordering
        // them never takes the square of their number.
        {u"o" + repeated(u"\u0316", 31), "o" + repeated("\u0316", 30) + "\u034f\u0316"},
        {u"o" + repeated(u"\u0301\u0316", 16),
         "\u00f3" + repeated("\u0316", 15) + repeated("\u0301", 14) + "\u034f\u0316\u0301"},
    };
    for (const auto& [word, key] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(wordKey(word), key);
    }
}

TEST(ParagraphParts, CutJustAfterARunOfLineEndsOnceAPartIsFull) {
    using Parts = std::vector<std::string_view>;
    const struct {
        std::string_view text;
        std::size_t partBytes;
        Parts parts;
    } cases[] = {
        {"ab\r\n\r\ncd\nef", 1, Parts{"ab\r\n\r\n", "cd\n", "ef"}},
        {"ab\r\ncd\ref\n", 2, Parts{"ab\r\n", "cd\r", "ef\n"}},
        {"ab\ncd\nef", 4, Parts{"ab\ncd\n", "ef"}},
        {"one long line", 2, Parts{"one long line"}},
        {"ab\ncd", 100, Parts{"ab\ncd"}},
        {"", 4, Parts{}},
    };
    for (const auto& [text, partBytes, parts] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(paragraphParts(text, partBytes), parts);
    }
}

// Each UTF-16 unit leads back to the first byte of its character, a surrogate pair's two units
// to the same one, and the end to the text's size; bytes that are no UTF-8 read as
// utf16FromUtf8 has them.
TEST(MappedUtf16, LeadsEveryUnitBackToItsBytes) {
    using Offsets = std::vector<std::uint32_t>;
    const struct {
        std::string_view utf8;
        Offsets byteAt;
    } cases[] = {
        {"", Offsets{0}},
        {"ab", Offsets{0, 1, 2}},
        {"a\xC3\xA9"
         "b",
         Offsets{0, 1, 3, 4}},                      // é
        {"\xF0\x9F\x98\x80!", Offsets{0, 0, 4, 5}}, // a surrogate pair
        {"a\xFF\xE2\x80z", Offsets{0, 1, 2, 4, 5}}, // a stray byte, a cut sequence
    };
    for (const auto& [utf8, byteAt] : cases) {
        SCOPED_TRACE(std::string(utf8));
        const MappedUtf16 mapped = mappedUtf16FromUtf8(utf8);
        EXPECT_EQ(mapped.text, utf16FromUtf8(utf8));
        EXPECT_EQ(mapped.byteAt, byteAt);
    }
}

} // namespace
