// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ClassicText.h"
#include "analysis/MeasureDocument.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "formats/DocumentText.h"
#include "system/TextFile.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

// The same text twice: once with characters Windows-1252 lacks, counted in code points (an
// emoji is one character, a combining accent one of its own), and once with one byte from
// 128 to 255 standing in for each of them.
struct UnicodeCase {
    std::string utf8;
    std::string eightBit;
};

const UnicodeCase UnicodeCases[] = {
    {"\u0141\u00F3d\u017A is a big city and \u0141\u00F3d\u017A is old. \u0141\u00F3d\u017A is a "
     "big city and \u0141\u00F3d\u017A is old.",
     "\xA4\xF3"
     "d\xA4 is a big city and \xA4\xF3"
     "d\xA4 is old. \xA4\xF3"
     "d\xA4 is a big city and \xA4\xF3"
     "d\xA4 is old."},
    {"The word \u03BB\u03CC\u03B3\u03BF\u03C2 is Greek; logos is not. Is it?",
     "The word \xFF\xFF\xFF\xFF\xFF is Greek; logos is not. Is it?"},
    {"\u041C\u043E\u0441\u043A\u0432\u0430 is big, and Moscow is big. Big!",
     "\x81\x81\x81\x81\x81\x81 is big, and Moscow is big. Big!"},
    {"A smile \U0001F600 is one character. Fine \U0001F600.",
     "A smile \x90 is one character. Fine \x90."},
    {"cafe\u0301 and cafe\u0301, cafe is here. e\u0301e\u0301 e.",
     "cafe\xA4 and cafe\xA4, cafe is here. e\xA4"
     "e\xA4 e."},
    {"Done \u2713 next \u2192 stop \u2717 yes \u2713 no. Done done done.",
     "Done \xA4 next \xA4 stop \xA4 yes \xA4 no. Done done done."},
    // next to characters the code page holds, which keep their own bytes
    {"\u201CNa\u00EFve\u201D \u2260 na\u00EFve \u2014 \u0130stanbul isn't it.",
     "\x93Na\xEFve\x94 \xA4 na\xEFve \x97 \xA4stanbul isn't it."},
};

// The 8-bit texts use several bytes for the characters the code page lacks; the classic text
// uses one.
std::string withOneStandIn(std::string text) {
    for (char& c : text) {
        if (std::string_view("\x90\xA4\xFF").find(c) != std::string_view::npos) {
            c = ClassicStandIn;
        }
    }
    return text;
}

// The utf8 text measured as a document gives the figures, word lists and occurrence lines of
// the 8-bit text (a Windows-1252 document whose classic view is its own bytes), and shows its
// own characters unchanged.
void expectSameMeasurement(const UnicodeCase& c) {
    TempFolder folder;
    writeRaw(folder.file("unicode.txt"), c.utf8 + "\n");
    writeRaw(folder.file("eight-bit.txt"), c.eightBit + "\n");
    for (const bool lineBreaks : {true, false}) {
        const MeasureOptions options{.lineBreaksEndSentences = lineBreaks};
        const DocumentMeasurement unicode = measureDocument(folder.file("unicode.txt"), options);
        const DocumentMeasurement eightBit = measureDocument(folder.file("eight-bit.txt"), options);
        EXPECT_EQ(unicode.statistics, eightBit.statistics) << c.utf8;
        EXPECT_EQ(unicode.wordLists.aToZ, eightBit.wordLists.aToZ);
        EXPECT_EQ(unicode.wordLists.byFrequency, eightBit.wordLists.byFrequency);
        EXPECT_EQ(unicode.text, c.utf8 + "\n");
        for (const std::string_view word : {"is", "big", "cafe", "done", "e", "naive", "it"}) {
            const auto a = findOccurrences(unicode.text, word, 10);
            const auto b = findOccurrences(eightBit.text, word, 10);
            ASSERT_EQ(a.size(), b.size()) << word;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].lineNumber, b[i].lineNumber);
                EXPECT_EQ(a[i].wordStarts.size(), b[i].wordStarts.size());
                // the line from the word on, as the document has it
                EXPECT_NE(c.utf8.find(a[i].text.substr(1, word.size())), std::string::npos);
            }
        }
    }
}

TEST(classicText, CountsACharacterTheCodePageLacksAsOneHighByte) {
    for (const UnicodeCase& c : UnicodeCases) {
        const std::string tail = "\r\n          ";
        const std::string classic = classicText(c.utf8 + tail);
        ASSERT_EQ(classic.size(), c.eightBit.size() + tail.size()) << c.utf8;
        EXPECT_EQ(classic.find('?'), c.eightBit.find('?')) << c.utf8; // no "?" of its own
        EXPECT_EQ(classic, withOneStandIn(c.eightBit + tail));
        expectSameMeasurement(c);
    }
}

TEST(classicText, TheIssuesExampleIsOneSentence) {
    // "Lodz" has as many characters, words and sentences, and one vowel in place of "\u00F3".
    const std::string tail = "\r\n          ";
    const TextStatistics lodz = computeStatistics(classicText(UnicodeCases[0].utf8 + tail), true);
    const TextStatistics ascii = computeStatistics(
        "Lodz is a big city and Lodz is old. Lodz is a big city and Lodz is old." + tail, true);
    EXPECT_EQ(lodz.sentences, 1);
    EXPECT_EQ(lodz.chars, ascii.chars);
    EXPECT_EQ(lodz.words, ascii.words);
    EXPECT_EQ(lodz.syllables, ascii.syllables - 4);
}

TEST(classicText, LeavesAsciiAndWindows1252CharactersAsTheirBytes) {
    EXPECT_EQ(classicText("plain ASCII, with a question? Yes.\r\n"s),
              "plain ASCII, with a question? Yes.\r\n");
    EXPECT_EQ(classicText("caf\u00E9 \u20AC5 \u201Cq\u201D \u2014 \u0081 \u00FF"s),
              "caf\xE9 \x80"
              "5 \x93q\x94 \x97 \x81 \xFF");
    // Not UTF-8 at all: each broken sequence is one stand-in, never a "?".
    EXPECT_EQ(classicText("a\xE9 b\xE2\x82 c\xFF"s), "a\x81 b\x81 c\x81");
}

// Each reader hands characters beyond Windows-1252 through unchanged, as UTF-8.
TEST(readDocumentText, GivesTheCharactersOfEveryFormatAsUtf8) {
    const std::string beyond =
        "\u0141\u00F3d\u017A \u03BB\u03CC\u03B3\u03BF\u03C2 \u041C\u043E\u0441\u043A\u0432\u0430 "
        "\U0001F600 e\u0301 \u2713.";
    TempFolder folder;
    struct Document {
        std::string name;
        std::string bytes;
    };
    const Document documents[] = {
        {"utf8.txt", beyond + "\n"},
        {"bom.txt", "\xEF\xBB\xBF" + beyond + "\r\n"},
        {"page.html",
         "<html><head><title>x</title></head><body><p>" + beyond + "<br>&amp;</body></html>"},
        {"text.rtf", "{\\rtf1\\ansi\\ansicpg1252\\uc1 \\'a3\\u243?d\\u378? "
                     "\\u955?\\u972?\\u947?\\u959?\\u962? "
                     "\\u1052?\\u1086?\\u1089?\\u1082?\\u1074?\\u1072? "
                     "\\u-10179?\\u-8704? e\\u769? \\u10003?.\\par}"},
    };
    const std::string rtfBeyond = "\u00A3" + beyond.substr(2); // "\'a3" is the pound sign
    for (const Document& d : documents) {
        writeRaw(folder.file(d.name), d.bytes);
    }
    EXPECT_EQ(readDocumentText(folder.file("utf8.txt")), beyond + "\n");
    EXPECT_EQ(readDocumentText(folder.file("bom.txt")), beyond + "\n");
    EXPECT_EQ(readDocumentText(folder.file("page.html")), "\n\n" + beyond + "\n&");
    EXPECT_EQ(readDocumentText(folder.file("text.rtf")), rtfBeyond + "\n");
    EXPECT_EQ(readDocumentText(fixturePath("packages/docx-unicode.docx")), beyond + "\n");
    EXPECT_EQ(readDocumentText(fixturePath("packages/odt-unicode.odt")), beyond + "\n");
    EXPECT_EQ(readDocumentText(folder.file("none.txt")), std::nullopt);

    // The statistics count the classic view: one byte for each character.
    const std::string classic =
        "\x81\xF3"
        "d\x81 \x81\x81\x81\x81\x81 \x81\x81\x81\x81\x81\x81 \x81 e\x81 \x81.\r\n          ";
    EXPECT_EQ(measureDocument(folder.file("utf8.txt"), {}).statistics,
              computeStatistics(classic, true));
}

} // namespace
