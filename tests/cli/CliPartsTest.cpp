// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "cli/DocumentReport.h"
#include "cli/Options.h"
#include "report/JsonWriter.h"
#include "report/ScanOutput.h"
#include "report/StandardText.h"
#include "report/VisibleText.h"

namespace {

// Checks the building blocks of the command-line tool one at a time: escaping for JSON and for the
// terminal, number formatting, the JSON object builder, the option parser and the word list
// lookup. The escaping and number tests send a table of inputs through one function and compare
// the exact text. The tests share no state, so they can run in any order.
TEST(jsonQuoted, EscapesWhatJsonRequiresAndKeepsBrokenUtf8ByteForByte) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain", "\"plain\""},
        {"", "\"\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\r\nnext\ttab", "\"line\\r\\nnext\\ttab\""},
        {"\b\f", "\"\\b\\f\""},
        {std::string_view("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"\x7f/", "\"\x7f/\""},
        {"caf\xC3\xA9 \xE2\x80\x9C\xF0\x9F\x93\x96",
         "\"caf\xC3\xA9 \xE2\x80\x9C\xF0\x9F\x93\x96\""},
        {"caf\xE9", "\"caf\\udce9\""}, // a Windows-1252 byte
        {"b\xFF\xFE", "\"b\\udcff\\udcfe\""},
        {"\xC0\xAF", "\"\\udcc0\\udcaf\""},                           // overlong
        {"\xED\xA0\x80", "\"\\udced\\udca0\\udc80\""},                // surrogate
        {"\xF4\x90\x80\x80", "\"\\udcf4\\udc90\\udc80\\udc80\""},     // above U+10FFFF
        {"\xE2\x80 \xE2\x80\x9C", "\"\\udce2\\udc80 \xE2\x80\x9C\""}, // cut short
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(jsonQuoted(in), out);
    }
}

// A name or a value from a file can forge no message line and command no terminal.
TEST(visibleText, ShowsControlCharactersAndBrokenUtf8AsEscapes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain/path name.txt", "plain/path name.txt"},
        {"", ""},
        {"two\nlines\r\ttab", "two\\nlines\\r\\ttab"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string_view("nul\0bell\a\x7f", 10), "nul\\x00bell\\x07\\x7f"},
        {"csi\xC2\x9B"
         "2J next\xC2\x85",
         "csi\\u009b2J next\\u0085"}, // C1 controls
        {"caf\xC3\xA9 \xC2\xA0\xE2\x80\x9C\xF0\x9F\x93\x96",
         "caf\xC3\xA9 \xC2\xA0\xE2\x80\x9C\xF0\x9F\x93\x96"},
        {"b\xFF.txt", "b\\xff.txt"},
        {"b\xFE.txt", "b\\xfe.txt"},
        {"\xE2\x80", "\\xe2\\x80"}, // cut short
        {"back\\slash\\n", "back\\slash\\n"},
        // bidirectional controls: marks, embeddings and overrides, isolates, the Arabic mark
        {"a\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAE\xE2\x80\xAC.txt",
         "a\\u200e\\u200f\\u202a\\u202e\\u202c.txt"},
        {"\xE2\x81\xA6\xE2\x81\xA9\xD8\x9C\xE2\x80\xA8", "\\u2066\\u2069\\u061c\\u2028"},
        // their neighbours stay: a zero-width joiner, U+202F, U+2065 (unassigned), U+206A
        {"\xE2\x80\x8D\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
         "\xE2\x80\x8D\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(visibleText(in), out);
    }
    // A document's line keeps its tabs, and nothing else changes.
    EXPECT_EQ(visibleLine("a\tb\x1b[2J\xE2\x80\xAE\xFF"), "a\tb\\x1b[2J\\u202e\\xff");
}

TEST(jsonNumber, ShortestFormThatReadsBack) {
    // A whole number loses its fraction, and 2/3 gets the 16 digits that are enough to read the
    // same double back. JSON has no form for NaN or infinity, so both become null.
    const std::pair<double, std::string_view> cases[] = {
        {0.0, "0"},
        {6.0, "6"},
        {2.0 / 3, "0.6666666666666666"},
        {-0.5, "-0.5"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(jsonNumber(value), text);
    }
}

TEST(oneDecimal, RoundsToOneDecimalInTheCLocaleAndNeverShowsMinusZero) {
    // The sign goes only when the rounded value is zero: -0.04 gives 0.0, but -5.04 gives -5.0. A
    // missing value, NaN and infinity all give no text, so a caller has one absent case to handle.
    const std::pair<std::optional<double>, std::optional<std::string>> cases[] = {
        {7.18, "7.2"},
        {13.5, "13.5"},
        {18.0, "18.0"},
        {206.835, "206.8"},
        {-5.04, "-5.0"},
        {-0.04, "0.0"},
        {0.0, "0.0"},
        {std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const auto& [value, text] : cases) {
        // The -999 merely labels a failure of the case that has no value.
        EXPECT_EQ(oneDecimal(value), text) << value.value_or(-999);
    }
    // Where oneDecimal gives no text for a missing figure, formulaText gives one that can be
    // printed.
    EXPECT_EQ(formulaText(std::nullopt), "n/a");
    EXPECT_EQ(formulaText(65.24), "65.2");
}

TEST(JsonObject, KeepsTheKeysInOrder) {
    JsonObject json;
    json.addString("s", "x");
    json.addBool("b", true);
    json.addInt("i", -3);
    json.addDouble("d", 0.25);
    JsonObject one;
    one.addString("w", "t\"wo");
    one.addInt("n", 2);
    // Both empty forms must stay valid JSON: an object without keys is {}, an array without
    // elements is [].
    json.addObjectArray("a", {one, JsonObject{}});
    json.addObjectArray("e", {});
    json.addNull("z");
    // The text goes in unquoted and unchanged, so 7.0 keeps a zero that jsonNumber would drop.
    json.addNumberText("f", "7.0");
    // The braced list above copied this object, so it is still whole and can be added a second
    // time.
    json.addObject("o", one);
    EXPECT_EQ(json.Text(),
              "{\"s\":\"x\",\"b\":true,\"i\":-3,\"d\":0.25,\"a\":[{\"w\":\"t\\\"wo\",\"n\":2},{}],"
              "\"e\":[],\"z\":null,\"f\":7.0,\"o\":{\"w\":\"t\\\"wo\",\"n\":2}}");
}

TEST(parseOptions, ReadsTheDocumentedCommandLine) {
    ParsedOptions p =
        parseOptions({"-L", "--json", "--occurrences", "the", "--limit", "4", "a.txt", "b.html"});
    // Stops the test when parsing failed, since the lines below dereference options; the parser's
    // message then tells why.
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_FALSE(p.options->lineBreaksAreSentences);
    EXPECT_TRUE(p.options->json);
    EXPECT_FALSE(p.options->text);
    EXPECT_EQ(p.options->occurrencesWord, "the");
    EXPECT_EQ(p.options->limit, 4);
    EXPECT_EQ(p.options->files, (std::vector<std::string>{"a.txt", "b.html"}));
    // Asking for JSON does not by itself turn the standard measurement on.
    EXPECT_FALSE(p.options->standard);

    for (const char* standard : {"-s", "--standard"}) {
        p = parseOptions({"--csv", standard, "a.txt"});
        ASSERT_TRUE(p.options) << p.error;
        EXPECT_TRUE(p.options->standard) << standard;
    }

    p = parseOptions({"--text", "--", "-L", "-"});
    ASSERT_TRUE(p.options) << p.error;
    // Everything after -- is a file name, so this -L switches nothing off and the setting keeps
    // its default of true.
    EXPECT_TRUE(p.options->lineBreaksAreSentences);
    EXPECT_TRUE(p.options->text);
    EXPECT_EQ(p.options->files, (std::vector<std::string>{"-L", "-"}));

    // the lone hyphen is a word of the lists
    p = parseOptions({"--occurrences", "-", "--limit=2147483647", "a.txt"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->occurrencesWord, "-");
    // The largest 32-bit signed value is still accepted, here in the form with an equals sign.
    EXPECT_EQ(p.options->limit, 2147483647);

    // Help is noticed even after a file name.
    EXPECT_TRUE(parseOptions({"a.txt", "-h"}).help);

    // A sentence list comes with the standard measurement; the target has one decimal at most.
    p = parseOptions({"--hardest=5", "--target", "12.5", "a.txt"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->hardest, 5);
    EXPECT_FALSE(p.options->sentences);
    EXPECT_EQ(p.options->targetGrade, 12.5);
    // No -s was given: --hardest turned this on.
    EXPECT_TRUE(p.options->standard);
    p = parseOptions({"--sentences", "--target=0", "a.txt"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->sentences);
    // A target of 0 is a real value and must not be mistaken for one left out, which gives 9 as
    // the next line shows.
    EXPECT_EQ(p.options->targetGrade, 0);
    EXPECT_EQ(parseOptions({"--sentences", "a.txt"}).options->targetGrade, 9);
}

TEST(countInWordList, FindsTheCountBesideTheWord) {
    // The entries share beginnings on purpose: only a whole word may match, so "then" finds
    // neither "the" nor "the-end". A word not listed gives nullopt, not 0.
    const std::vector<WordCount> list = {{"-", 2}, {"the", 14}, {"the-end", 3}};
    EXPECT_EQ(countInWordList(list, "the"), 14);
    EXPECT_EQ(countInWordList(list, "-"), 2);
    EXPECT_EQ(countInWordList(list, "the-end"), 3);
    EXPECT_EQ(countInWordList(list, "then"), std::nullopt);
    EXPECT_EQ(countInWordList({}, "the"), std::nullopt);
}

} // namespace
