#include <gtest/gtest.h>

#include <limits>

#include "cli/DocumentReport.h"
#include "cli/Options.h"
#include "report/JsonWriter.h"
#include "report/ScanOutput.h"

namespace {

TEST(jsonQuoted, EscapesWhatJsonRequiresAndReplacesBrokenUtf8) {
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
        {"caf\xE9", "\"caf\\ufffd\""},                            // a Windows-1252 byte
        {"\xC0\xAF", "\"\\ufffd\\ufffd\""},                       // overlong
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},            // surrogate
        {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""}, // above U+10FFFF
        {"\xE2\x80", "\"\\ufffd\\ufffd\""},                       // cut short
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(jsonQuoted(in), out);
    }
}

TEST(jsonNumber, ShortestFormThatReadsBack) {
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

TEST(JsonObject, KeepsTheKeysInOrder) {
    JsonObject json;
    json.addString("s", "x");
    json.addBool("b", true);
    json.addInt("i", -3);
    json.addDouble("d", 0.25);
    JsonObject one;
    one.addString("w", "t\"wo");
    one.addInt("n", 2);
    json.addObjectArray("a", {one, JsonObject{}});
    json.addObjectArray("e", {});
    EXPECT_EQ(json.Text(),
              "{\"s\":\"x\",\"b\":true,\"i\":-3,\"d\":0.25,\"a\":[{\"w\":\"t\\\"wo\",\"n\":2},{}],"
              "\"e\":[]}");
}

TEST(parseOptions, ReadsTheDocumentedCommandLine) {
    ParsedOptions p =
        parseOptions({"-L", "--json", "--occurrences", "the", "--limit", "4", "a.txt", "b.html"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_FALSE(p.options->lineBreaksAreSentences);
    EXPECT_TRUE(p.options->json);
    EXPECT_FALSE(p.options->text);
    EXPECT_EQ(p.options->occurrencesWord, "the");
    EXPECT_EQ(p.options->limit, 4);
    EXPECT_EQ(p.options->files, (std::vector<std::string>{"a.txt", "b.html"}));

    p = parseOptions({"--text", "--", "-L", "-"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->lineBreaksAreSentences);
    EXPECT_TRUE(p.options->text);
    EXPECT_EQ(p.options->files, (std::vector<std::string>{"-L", "-"}));

    // the lone hyphen is a word of the lists
    p = parseOptions({"--occurrences", "-", "--limit=2147483647", "a.txt"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->occurrencesWord, "-");
    EXPECT_EQ(p.options->limit, 2147483647);

    EXPECT_TRUE(parseOptions({"a.txt", "-h"}).help);
}

TEST(countInWordList, FindsTheCountBesideTheWord) {
    const std::vector<WordCount> list = {{"-", 2}, {"the", 14}, {"the-end", 3}};
    EXPECT_EQ(countInWordList(list, "the"), 14);
    EXPECT_EQ(countInWordList(list, "-"), 2);
    EXPECT_EQ(countInWordList(list, "the-end"), 3);
    EXPECT_EQ(countInWordList(list, "then"), std::nullopt);
    EXPECT_EQ(countInWordList({}, "the"), std::nullopt);
}

TEST(toUtf8Lines, ConvertsCrLfLines) {
    EXPECT_EQ(toUtf8Lines("a\r\n\x80\r\n"), "a\n\xE2\x82\xAC\n");
}

} // namespace
