// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "../support/OutputLines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RunTool.h"
#include "tests/support/RunAsUser.h"

namespace {

// Runs the built proselyn-scan as a separate process and checks its exit status, standard output
// and standard error as text. Each test gets a temporary folder of its own from SetUp, and runTool
// uses that folder for the output files and TMPDIR as well as the test for its inputs. The
// expected status is 0 for success, 1 when a file or the output failed and 2 for a bad command
// line. JSON figures are checked in two steps: numberField cuts out single values for
// expectFigures, and expectedJson rebuilds the whole line around them.
const std::string Fixtures = PROSELYN_CLI_FIXTURES;

class ScanToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "proselyn-cli-XXXXXX";
        // mkdtemp overwrites the six X's in place with the name it chose, so pattern holds the
        // real path only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // With an error code to fill, remove_all reports a failed removal there instead of
        // throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A run killed at the time limit fails the test here, whatever the caller goes on to check.
    // EXPECT is needed because ASSERT returns without a value and so cannot stand in a method that
    // returns a ToolRun.
    ToolRun invoke(const std::vector<std::string>& args) {
        ToolRun run = runTool(args, folder_);
        EXPECT_FALSE(run.timedOut);
        return run;
    }
    std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }
    // The bytes are written by length and in binary mode, so zero bytes and line ends reach the
    // file as given; the tests with a NUL or a CR LF in the text need that.
    std::string writeFile(const std::string& name, std::string_view bytes) const {
        std::ofstream out(pathOf(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return pathOf(name);
    }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

std::string fixture(const std::string& name) {
    return Fixtures + "/" + name;
}

// The text of a number value in a one-line JSON object.
std::string numberField(const std::string& json, const std::string& key) {
    // The quotes and the colon are part of the marker, so a search for words does not stop at
    // words_per_sentence.
    const std::string marker = "\"" + key + "\":";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) {
        ADD_FAILURE() << key << " missing in " << json;
        return {};
    }
    const std::size_t from = at + marker.size();
    // The value ends at the next comma or brace, which holds for numbers but would cut short a
    // text that contains one. From "words":21,"sentences":3 the key words gives 21.
    return json.substr(from, json.find_first_of(",}", from) - from);
}

// Works out reading_age and grade_level, which differ in the constant alone. For 21 words, 3
// sentences and 12 syllables the sum is 0.39 * 7 + 11.8 * 0.5714 = 9.473, so 2.883 with 6.59 and
// -1.117 with 10.59. The quotients are rounded to double first and the rest is done in long
// double; the results are compared for equality, so another order of rounding could fail a test in
// the last bit.
double readingAgeOf(int words, int sentences, int syllables, long double constant) {
    const double wordsPerSentence = static_cast<double>(words) / sentences;
    const double syllablesPerWord = static_cast<double>(syllables) / words;
    return static_cast<double>(0.39L * static_cast<long double>(wordsPerSentence) +
                               11.8L * static_cast<long double>(syllablesPerWord) - constant);
}

// cat-and-dog.txt, worked out by hand. Line breaks are sentences: the three lines give 16, 26
// and 17 characters (the LF of each line but the last counts), 6, 9 and 6 word starts (the
// blanks, the "." before a CR and each CR), sentences at the two LFs and the ";", and
// 3 + 5 + 4 syllables ('the' has none).
struct Figures {
    int chars, words, sentences, syllables;
};
constexpr Figures CatAndDog{59, 21, 3, 12};
// Without: the LFs are blanks; the one before " Then" starts no word, the one after "dog."
// does.
constexpr Figures CatAndDogNoLB{57, 22, 1, 12};

// Compares the counts as text and the five derived values as doubles. There is no tolerance, so
// the tool must print enough digits for strtod to give back the very same double; a value rounded
// to two places, such as 2.81 for 59 / 21, would fail.
void expectFigures(const std::string& json, const Figures& f) {
    EXPECT_EQ(numberField(json, "chars"), std::to_string(f.chars));
    EXPECT_EQ(numberField(json, "words"), std::to_string(f.words));
    EXPECT_EQ(numberField(json, "sentences"), std::to_string(f.sentences));
    EXPECT_EQ(numberField(json, "syllables"), std::to_string(f.syllables));
    EXPECT_EQ(std::strtod(numberField(json, "words_per_sentence").c_str(), nullptr),
              static_cast<double>(f.words) / f.sentences);
    EXPECT_EQ(std::strtod(numberField(json, "chars_per_word").c_str(), nullptr),
              static_cast<double>(f.chars) / f.words);
    EXPECT_EQ(std::strtod(numberField(json, "syllables_per_word").c_str(), nullptr),
              static_cast<double>(f.syllables) / f.words);
    EXPECT_EQ(std::strtod(numberField(json, "reading_age").c_str(), nullptr),
              readingAgeOf(f.words, f.sentences, f.syllables, 6.59L));
    EXPECT_EQ(std::strtod(numberField(json, "grade_level").c_str(), nullptr),
              readingAgeOf(f.words, f.sentences, f.syllables, 10.59L));
}

// The line with its five floating-point values put back as the program wrote them; they are
// checked on their own by ExpectFigures.
std::string expectedJson(const std::string& actual, const std::string& path, const Figures& f,
                         const std::string& tail) {
    // The five values are copied from actual, so a comparison with this line cannot fail on their
    // digits. What it does pin is the order of the keys, the path, the counts and all of tail. The
    // path goes in unescaped, so it must hold no quote, backslash or control character.
    std::string json =
        "{\"path\":\"" + path + "\",\"file_too_large\":false,\"chars\":" + std::to_string(f.chars) +
        ",\"words\":" + std::to_string(f.words) + ",\"sentences\":" + std::to_string(f.sentences) +
        ",\"syllables\":" + std::to_string(f.syllables);
    for (const char* key : {"words_per_sentence", "chars_per_word", "syllables_per_word",
                            "reading_age", "grade_level"}) {
        json += std::string(",\"") + key + "\":" + numberField(actual, key);
    }
    return json + tail;
}

TEST_F(ScanToolTest, JsonGivesTheFiguresAndListsOfASmallDocument) {
    const std::string path = fixture("cat-and-dog.txt");
    const ToolRun run = invoke({"--json", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    expectFigures(lines[0], CatAndDog);
    // The two texts carry rounded figures: 59 / 21 = 2.8095 becomes 2.81, 12 / 21 = 0.5714 becomes
    // 0.57, and the reading age 2.883 and grade level -1.117 become 3 and -1.
    EXPECT_EQ(
        lines[0],
        expectedJson(
            lines[0], path, CatAndDog,
            ",\"category\":\"Primer\","
            "\"stats_text\":\"Chars: 59\\r\\nWords: 21\\r\\nSentences: 3\\r\\nSyllables: "
            "12\\r\\nWords per sentence: 7.00\\r\\nCharacters per word: 2.81\\r\\n"
            "Syllables per word: 0.57\","
            "\"readability_text\":\"Reading age: 3\\r\\nGrade level: -1\\r\\nReadability: "
            "Primer\","
            "\"words_a_to_z\":[{\"word\":\"cat\",\"count\":3},{\"word\":\"dog\",\"count\":3},"
            "{\"word\":\"ran\",\"count\":2},{\"word\":\"saw\",\"count\":2},"
            "{\"word\":\"the\",\"count\":4}],"
            "\"words_by_frequency\":[{\"word\":\"the\",\"count\":4},{\"word\":\"dog\",\"count\":3},"
            "{\"word\":\"cat\",\"count\":3},{\"word\":\"saw\",\"count\":2},"
            "{\"word\":\"ran\",\"count\":2}]}"));
}

// Both spellings of the option must act alike. With one sentence left, the words per sentence go
// from 7 to 22 and reading_age from 2.88 to 0.39 * 22 + 11.8 * 12 / 22 - 6.59 = 8.43, and the
// category moves with it.
TEST_F(ScanToolTest, WithoutLineBreakSentencesTheCountsChange) {
    const std::string path = fixture("cat-and-dog.txt");
    for (const char* option : {"-L", "--no-linebreak-sentences"}) {
        const ToolRun run = invoke({option, "--json", path});
        EXPECT_EQ(run.status, 0);
        const std::vector<std::string> lines = outputLines(run.out);
        ASSERT_EQ(lines.size(), 1u);
        expectFigures(lines[0], CatAndDogNoLB);
        EXPECT_NE(lines[0].find("\"category\":\"Young adult fiction\""), std::string::npos);
    }
}

TEST_F(ScanToolTest, OccurrencesListTheLinesUpToTheLimit) {
    const std::string path = fixture("cat-and-dog.txt");
    struct Case {
        std::vector<std::string> args;
        std::string occurrences;
    };
    const Case cases[] = {
        // the limit defaults to the count beside the word: 'cat - 3'
        {{"--occurrences", "cat"},
         "Line 1:\\r\\ncat saw the dog.\\r\\n\\r\\nLine 2:\\r\\ncat; the cat ran.\\r\\n\\r\\n"},
        {{"--occurrences", "CAT"},
         "Line 1:\\r\\ncat saw the dog.\\r\\n\\r\\nLine 2:\\r\\ncat; the cat ran.\\r\\n\\r\\n"},
        {{"--occurrences", "the", "--limit", "1"}, "Line 1:\\r\\nThe cat saw the dog.\\r\\n\\r\\n"},
        {{"--limit=2", "--occurrences=the"},
         "Line 1:\\r\\nThe cat saw the dog.\\r\\n\\r\\nLine 2:\\r\\nThe dog saw the cat; the cat "
         "ran.\\r\\n\\r\\n"},
        // not in the list (it occurs once): no limit
        {{"--occurrences", "then"}, "Line 3:\\r\\nThen the dog ran too!\\r\\n\\r\\n"},
        {{"--occurrences", "mouse"}, ""},
        {{"--occurrences", "cat", "--limit", "0"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "--json");
        args.push_back(path);
        const ToolRun run = invoke(args);
        EXPECT_EQ(run.status, 0);
        // The occurrences are the last key, so the tail reaches from there to the end of the
        // output; the brace and the line feed make sure that nothing follows.
        const std::string tail = ",\"occurrences\":\"" + c.occurrences + "\"}\n";
        // With a shorter output the subtraction below would wrap round and substr would throw.
        ASSERT_GE(run.out.size(), tail.size());
        EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail) << c.args[1];
    }
}

// The key is left out altogether, not given as an empty text, which is what a word without hits
// gets.
TEST_F(ScanToolTest, JsonHasOccurrencesOnlyWhenAsked) {
    const ToolRun run = invoke({"--json", fixture("cat-and-dog.txt")});
    EXPECT_EQ(run.out.find("occurrences"), std::string::npos);
}

// The sum for go-home.txt is 0.39 * 6 + 11.8 * 4 / 6 = 10.207. That makes the reading age 3.617,
// shown as 4, and the grade level -0.383, which must be shown as 0 without a minus sign.
TEST_F(ScanToolTest, TheHumanFormShowsWhatTheWindowShows) {
    const std::string path = fixture("go-home.txt");
    ToolRun run = invoke({path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "== " + path +
                           " ==\n"
                           "Chars: 12\nWords: 6\nSentences: 1\nSyllables: 4\n"
                           "Words per sentence: 6.00\nCharacters per word: 2.00\n"
                           "Syllables per word: 0.67\n"
                           "Reading age: 4\nGrade level: 0\nReadability: Primer\n"
                           "Words used twice or more, A to Z:\n(none)\n");

    const std::string cats = fixture("cat-and-dog.txt");
    run = invoke({"--occurrences", "dog", path, cats});
    EXPECT_EQ(run.status, 0);
    // A blank line parts the second document from the first, and searching from there skips the
    // first one's own 'Words used' heading. Unlike the texts inside the JSON, which have CR LF,
    // these lines end in LF alone.
    const std::string second = "\n== " + cats + " ==\n";
    const std::size_t at = run.out.find(second);
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(run.out.find("Words used", at)),
              "Words used twice or more, A to Z:\ncat - 3\ndog - 3\nran - 2\nsaw - 2\nthe - 4\n"
              "Occurrences:\nLine 1:\ndog.\n\nLine 2:\ndog saw the cat; the cat ran.\n\n"
              "Line 3:\ndog ran too!\n\n");
}

// latin.txt holds bytes that are not valid UTF-8: in Windows-1252, E9 is an e with an acute accent
// and 93 and 94 are curly quotes. They must come out as the UTF-8 forms of U+00E9, U+201C and
// U+201D, and the CR LF as LF.
TEST_F(ScanToolTest, TextPrintsTheExtractedTextAsUtf8) {
    struct Case {
        std::string path;
        std::string text;
    };
    const Case cases[] = {
        {fixture("hours.html"), " Opening & hours\n\nWe open at nine.\nWe close at five.\n"},
        {fixture("go-home.txt"), "Go home.\nWe ran.\n"},
        {writeFile("latin.txt", "caf\xE9 \x93quoted\x94\r\n"),
         "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = invoke({"--text", c.path});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.text) << c.path;
    }
}

// The empty file comes after one with counts and words, so figures kept from the first document
// would show in the second line. It also covers division by zero: with no words and no sentences
// the quotients, the reading age and the grade level are a plain 0, not -6.59 and -10.59, and the
// category is '(unknown)'.
TEST_F(ScanToolTest, EachFileStartsAfresh) {
    const std::string empty = writeFile("empty.txt", "");
    const ToolRun run = invoke({"--json", fixture("cat-and-dog.txt"), empty});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              "{\"path\":\"" + empty +
                  "\",\"file_too_large\":false,\"chars\":0,\"words\":0,\"sentences\":0,"
                  "\"syllables\":0,\"words_per_sentence\":0,\"chars_per_word\":0,"
                  "\"syllables_per_word\":0,\"reading_age\":0,\"grade_level\":0,"
                  "\"category\":\"(unknown)\",\"stats_text\":\"Chars: 0\\r\\nWords: 0\\r\\n"
                  "Sentences: 0\\r\\nSyllables: 0\\r\\nWords per sentence: 0.00\\r\\n"
                  "Characters per word: 0.00\\r\\nSyllables per word: 0.00\","
                  "\"readability_text\":\"Reading age: 0\\r\\nGrade level: 0\\r\\nReadability: "
                  "(unknown)\",\"words_a_to_z\":[],\"words_by_frequency\":[]}");
}

// The loop adds 16 bytes at a time and stops at 2,000,112, the first multiple of 16 that is not
// below 2,000,100. As 'word' is repeated thousands of times, the empty lists cannot come from a
// lack of words. The run still ends with status 0, and the human form gives the reason in place of
// the list.
TEST_F(ScanToolTest, ADocumentAboveTheLimitHasNoWordLists) {
    std::string big;
    while (big.size() < 2'000'100) {
        big += " word word word.";
    }
    const std::string path = writeFile("big.txt", big);
    ToolRun run = invoke({"--json", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\"file_too_large\":true"), std::string::npos);
    EXPECT_NE(run.out.find("\"words_a_to_z\":[],\"words_by_frequency\":[]"), std::string::npos);
    run = invoke({path});
    EXPECT_NE(run.out.find("A to Z:\n(file too large)\n"), std::string::npos);
}

// The good file stands between bad ones, so the scan has to go on after a failure. Opening a pipe
// that has no writer would normally block until the time limit, so the pipe guards against a hang
// too. The messages come in the order of the arguments, and status 1 is expected although one file
// was scanned.
TEST_F(ScanToolTest, FilesThatCannotBeScannedAreNamedAndTheOthersStillScanned) {
    std::filesystem::create_directory(pathOf("folder.txt"));
    ASSERT_EQ(::mkfifo(pathOf("pipe.txt").c_str(), 0600), 0);
    const std::string good = fixture("go-home.txt");
    const ToolRun run =
        invoke({"--json", pathOf("missing.txt"), pathOf("pipe.txt"), good, pathOf("folder.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "proselyn-scan: " + pathOf("missing.txt") +
                           ": No such file or directory\n"
                           "proselyn-scan: " +
                           pathOf("pipe.txt") +
                           ": not a regular file\n"
                           "proselyn-scan: " +
                           pathOf("folder.txt") + ": Is a directory\n");
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match at the very start alone, so this tests for a prefix without
    // searching the rest of the line.
    EXPECT_EQ(lines[0].rfind("{\"path\":\"" + good + "\"", 0), 0u);
}

TEST_F(ScanToolTest, AFileBeyondTheDocumentSizeIsRefusedWithBothSizes) {
    // Sparse, 65 MiB and a byte: no test machine's memory or disk is touched by it.
    const std::string path = writeFile("huge.txt", "");
    // 65 * 1048576 + 1 gives the 68157441 bytes of the message; the limit beside it is 64 *
    // 1048576 = 67108864.
    ASSERT_EQ(::truncate(path.c_str(), (65 << 20) + 1), 0);
    const ToolRun run = invoke({"--json", path, fixture("go-home.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "proselyn-scan: " + path +
                           ": the file holds 68157441 bytes, more than the 67108864 bytes a "
                           "document may have\n");
    EXPECT_EQ(outputLines(run.out).size(), 1u); // the other file is still scanned
}

TEST_F(ScanToolTest, AnUnreadableFileIsNamedWithTheReason) {
    const std::string path = writeFile("locked.txt", "text");
    ::chmod(path.c_str(), 0);
    // The superuser reads every file, so the run is a user's.
    const std::string tool = copyForUser(PROSELYN_SCAN, folder());
    giveToUser(folder());
    // The lambda calls runTool itself, since invoke has no way to name another tool. It folds
    // status and messages into one string, so a single comparison covers both.
    const std::string seen = runAsUser([&] {
        const ToolRun run = runTool({path}, folder(), {}, tool);
        return "status " + std::to_string(run.status) + ": " + run.err;
    });
    EXPECT_EQ(seen, "status 1: proselyn-scan: " + path + ": Permission denied\n");
}

TEST_F(ScanToolTest, BadOptionsPrintTheUsageAndExitWithTwo) {
    // The test does not create a.txt: these command lines must be turned down before a file
    // matters. They cover unknown options, missing files and values, options that exclude or need
    // one another, and numbers that are refused. 2147483648 is one more than a 32-bit int can
    // hold; as a target 30.1 and -1 are refused, and so is 9.25, which lies between them.
    const std::vector<std::string> cases[] = {
        {"--bogus", "a.txt"},
        {"-x", "a.txt"},
        {},
        {"--json"},
        {"--limit", "3", "a.txt"},
        {"--occurrences"},
        {"--occurrences", "w", "--limit", "-1", "a.txt"},
        {"--occurrences", "w", "--limit", "x", "a.txt"},
        {"--occurrences", "w", "--limit", "2147483648", "a.txt"},
        {"--occurrences", "w", "--limit"},
        {"--json", "--text", "a.txt"},
        {"--text", "--occurrences", "w", "a.txt"},
        {"--csv", "--json", "a.txt"},
        {"--csv", "--text", "a.txt"},
        {"--csv", "--occurrences", "w", "a.txt"},
        {"-s", "--text", "a.txt"},
        {"-j", "0", "a.txt"},
        {"--jobs=x", "a.txt"},
        {"-j"},
        {"--target", "9", "a.txt"},
        {"--sentences", "--target", "30.1", "a.txt"},
        {"--sentences", "--target", "-1", "a.txt"},
        {"--sentences", "--target", "9.25", "a.txt"},
        {"--sentences", "--target", "nine", "a.txt"},
        {"--sentences", "--target"},
        {"--hardest", "0", "a.txt"},
        {"--hardest", "x", "a.txt"},
        {"--hardest"},
        {"--sentences", "--hardest", "2", "a.txt"},
        {"--sentences", "--text", "a.txt"},
        {"--hardest", "1", "--csv", "-s", "a.txt"},
    };
    for (const std::vector<std::string>& args : cases) {
        const ToolRun run = invoke(args);
        // Status 2 sets a bad command line apart from a file that failed, which gives 1. Standard
        // output stays empty, so a program reading it gets no usage text mixed into its data.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = outputLines(run.err);
        // lines[0] and lines[1] are read below, so a wrong number of lines has to end the test
        // here.
        ASSERT_EQ(lines.size(), 2u) << run.err;
        EXPECT_EQ(lines[0].rfind("proselyn-scan: ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1],
                  "usage: proselyn-scan [-L | --no-linebreak-sentences] [-s | --standard] "
                  "[--json | --csv | --text] [--occurrences WORD [--limit N]] "
                  "[--sentences | --hardest N] [--target GRADE] [-r] [-j N] FILE...");
    }
}

// Help that was asked for is a result: it goes to standard output with status 0, while the same
// usage after a bad option goes to standard error with status 2.
TEST_F(ScanToolTest, HelpGoesToStandardOutput) {
    const ToolRun run = invoke({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("usage: proselyn-scan ", 0), 0u);
    EXPECT_EQ(run.err, "");
}

// The two names differ in one byte that is not valid UTF-8. JSON must give such a byte as a lone
// surrogate, FF as U+DCFF and FE as U+DCFE; a replacement character would make both paths equal.
// The quotes and the tab take the usual JSON escapes.
TEST_F(ScanToolTest, NamesThatAreNotPlainTextStayValidJsonAndDistinct) {
    // The text begins with a blank so that its first word counts too; 'Hi' and 'hi' then fall
    // together as one word with the count 2.
    const std::string odd = writeFile("say \"hi\"\t\xFF.txt", " Hi hi\n");
    const std::string other = writeFile("say \"hi\"\t\xFE.txt", " Hi hi\n");
    const ToolRun run = invoke({"--json", odd, other});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0].rfind("{\"path\":\"" + folder() + "/say \\\"hi\\\"\\t\\udcff.txt\",", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("{\"path\":\"" + folder() + "/say \\\"hi\\\"\\t\\udcfe.txt\",", 0), 0u)
        << lines[1];
    EXPECT_NE(lines[0].find("\"words_a_to_z\":[{\"word\":\"hi\",\"count\":2}]"), std::string::npos);
}

// A name or a value read from a file cannot forge a message line or command the terminal.
TEST_F(ScanToolTest, MessagesShowControlCharactersAsEscapes) {
    // The path climbs from the CLI fixtures to those of the formats tests, so the two folders must
    // keep their places relative to each other.
    const std::string packages = Fixtures + "/../../formats/fixtures/packages/";
    // No file has this name; it only has to reach the error message. Printed raw, its line feed
    // would begin a new line, ESC [2K would erase that line and the rest would read like a message
    // of the tool's own. The byte FF is shown as a hex escape here, while JSON writes it as a
    // surrogate.
    const std::string forgedName = pathOf("x\n\x1b[2Kproselyn-scan: fake.odt: forged\xFF.txt");
    const std::string tabbed = writeFile("a\tb\x1b[31m.txt", " Go home. Go home.\n");
    const ToolRun run = invoke({forgedName, packages + "forged-type.odt", tabbed});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "proselyn-scan: " + folder() +
                           "/x\\n\\x1b[2Kproselyn-scan: fake.odt: forged\\xff.txt: No such file "
                           "or directory\n"
                           "proselyn-scan: " +
                           packages +
                           "forged-type.odt: not an OpenDocument text (.odt): its type is "
                           "\"\\x1b[31m\\nproselyn-scan: fake.odt: forged\"\n");
    // A tab in a file name is escaped in the heading, whereas a tab inside a document's line stays
    // a tab, as the next test expects.
    EXPECT_EQ(run.out.rfind("== " + folder() + "/a\\tb\\x1b[31m.txt ==\n", 0), 0u) << run.out;
}

// A document's lines and a name's characters reach a terminal shown, never obeyed: escape
// sequences and bidirectional controls in the human form and on standard error; JSON keeps
// them exact (escaped as JSON escapes), CSV keeps a path's bytes.
TEST_F(ScanToolTest, HostileTextIsShownAsEscapesInEveryHumanLine) {
    const std::string rlo = "\xE2\x80\xAE"; // U+202E, right-to-left override
    const std::string pdf = "\xE2\x80\xAC"; // U+202C, its end
    // ESC ]0; up to BEL sets a terminal's title, and ESC [2J clears its screen. The second line
    // has tabs around 'evil'; the one behind it must come back unchanged in the occurrences.
    const std::string doc = writeFile("evil" + rlo + "txt.exe",
                                      " Go evil\x1b]0;title\x07 home.\x1b[2J\nGo\tevil\tthere " +
                                          rlo + "gnirts" + pdf + " home.\n");
    const std::string missing = pathOf("gone\xE2\x81\xA7\xD8\x9C.txt"); // U+2067, U+061C
    const std::string shownDoc = folder() + "/evil\\u202etxt.exe";
    const std::string occurrences = "Occurrences:\n"
                                    "Line 1:\n"
                                    "evil\\x1b]0;title\\x07 home.\\x1b[2J\n\n"
                                    "Line 2:\n"
                                    "evil\tthere \\u202egnirts\\u202c home.\n\n";
    const std::string missingLine =
        "proselyn-scan: " + folder() + "/gone\\u2067\\u061c.txt: No such file or directory\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> inOut;
        bool rawInOut; // the hostile bytes stand in the output as they are
    };
    // The missing file is part of every case, so the status is 1 and the one error line must be
    // the same whatever the output form. With -s the list also has a word used once, and the
    // closing control counts as part of that word.
    const Case cases[] = {
        {"human",
         {"--occurrences", "evil", doc, missing},
         {"== " + shownDoc + " ==\n", occurrences},
         false},
        {"human, standard",
         {"-s", "--occurrences", "evil", doc, missing},
         {"== " + shownDoc + " ==\n", occurrences, "gnirts\\u202c - 1\n"},
         false},
        {"json",
         {"--json", "--occurrences", "evil", doc, missing},
         {"evil" + rlo + "txt.exe\"", "evil\\u001b]0;title\\u0007 home.\\u001b[2J",
          rlo + "gnirts" + pdf},
         true},
        {"csv", {"--csv", doc, missing}, {"evil" + rlo + "txt.exe,"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = invoke(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, missingLine);
        for (const std::string& part : c.inOut) {
            EXPECT_NE(run.out.find(part), std::string::npos) << part << " in\n" << run.out;
        }
        // This checks both directions: the override must be there raw in JSON and CSV, and must be
        // absent in the human forms.
        EXPECT_EQ(run.out.find(rlo) != std::string::npos, c.rawInOut) << run.out;
        // ESC may not come out raw in any of the forms: JSON has to escape it, and the path that
        // CSV prints as it is contains none.
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    }
}

// A NUL byte ends a plain text or a web page as it always has; every form says so on standard
// error, the offset in the file, and JSON carries it; the run still succeeds.
TEST_F(ScanToolTest, ATextEndedByANulIsMeasuredUpToItAndSaysSo) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of the literal; taken as a C string it would end at the
    // first zero byte. The nine bytes of ' Go home.' stand before the NUL, so its offset is 9.
    const std::string plain = writeFile("cut.txt", " Go home.\0 Go home. Go home.\n"s);
    // UTF-16 LE: the NUL is the two zero bytes of the fifth character.
    const std::string wide = writeFile("wide.txt", "\xFF\xFEG\0o\0 \0!\0\0\0x\0"s);
    // The offset is one in the file, not in the extracted text, so the tags count: 3 + 8 + 4 = 15
    // bytes come before the NUL.
    const std::string page = writeFile("page.html", "<p>Go home.</p>\0<p>Hidden.</p>"s);
    const std::string clean = writeFile("clean.txt", " Go home.");
    const std::string note = ": text ends at a NUL byte at offset ";
    for (const std::vector<std::string>& form :
         {std::vector<std::string>{}, {"--json"}, {"--csv"}, {"-s"}, {"--text"}}) {
        SCOPED_TRACE(form.empty() ? "human" : form[0]);
        std::vector<std::string> args = form;
        args.insert(args.end(), {plain, wide, page, clean});
        const ToolRun run = invoke(args);
        EXPECT_EQ(run.status, 0);
        // In wide.txt the byte order mark takes 2 bytes and the four characters before the NUL
        // take 2 each, which makes 10. clean.txt has no NUL and must bring no note.
        EXPECT_EQ(run.err, "proselyn-scan: " + plain + note + "9\n" + "proselyn-scan: " + wide +
                               note + "10\n" + "proselyn-scan: " + page + note + "15\n");
    }
    // clean.txt holds exactly the bytes that plain has before its NUL, so the two lines must agree
    // in every count.
    const std::vector<std::string> json = outputLines(invoke({"--json", plain, clean}).out);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_NE(json[0].find("\"file_too_large\":false,\"truncated_at_nul\":9,\"chars\":"),
              std::string::npos)
        << json[0];
    for (const char* key : {"chars", "words", "sentences", "syllables"}) {
        EXPECT_EQ(numberField(json[0], key), numberField(json[1], key))
            << key << ": nothing behind the NUL counts";
    }
    // Without a NUL the key is missing altogether, not given as 0, which could be read as an
    // offset.
    EXPECT_EQ(json[1].find("truncated_at_nul"), std::string::npos) << json[1];
}

TEST_F(ScanToolTest, OutputThatCannotBeWrittenIsNoSuccess) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no device that is always full";
    }
    // A write to /dev/full fails for lack of space. With buffered output that error may come up
    // only at the last flush, so a tool that checked nothing after writing would end with status
    // 0. run.out stays empty, since runTool does not read back a path it was given.
    const ToolRun run = runTool({"--json", fixture("cat-and-dog.txt")}, folder(), "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "proselyn-scan: cannot write to standard output\n");
}

TEST_F(ScanToolTest, TheWorkingFolderIsGoneAfterTheRun) {
    // runTool removes its own stdout.txt and stderr.txt and points TMPDIR at this folder, so
    // whatever is left was made by the tool. The missing file makes the run end with status 1, so
    // the clean-up is checked for a run with a failure in it.
    const ToolRun run = invoke({"--json", fixture("cat-and-dog.txt"), pathOf("missing.txt")});
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        left.push_back(entry.path().filename().string());
    }
    // The message is built when the check fails and not otherwise, so front() is not called on an
    // empty list.
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(ScanToolTest, TheSamplesScan) {
    std::vector<std::string> samples;
    for (const auto& entry : std::filesystem::directory_iterator(PROSELYN_SAMPLES)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".txt" || ext == ".html" || ext == ".htm" || ext == ".rtf") {
            samples.push_back(entry.path().string());
        }
    }
    // The order of a directory listing is not specified. Sorting makes the run repeatable, and as
    // the lines follow the order of the arguments, lines[i] belongs to samples[i].
    std::sort(samples.begin(), samples.end());
    // A folder without matching samples fails here rather than as a usage error of the tool, which
    // refuses to run without a file.
    ASSERT_GE(samples.size(), 2u);
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), samples.begin(), samples.end());
    const ToolRun run = invoke(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), samples.size());
    const char* keys[] = {"path",
                          "file_too_large",
                          "chars",
                          "words",
                          "sentences",
                          "syllables",
                          "words_per_sentence",
                          "chars_per_word",
                          "syllables_per_word",
                          "reading_age",
                          "grade_level",
                          "category",
                          "stats_text",
                          "readability_text",
                          "words_a_to_z",
                          "words_by_frequency"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The key path is expected at position 1, right after the opening brace, so 0 is a start
        // that all the keys lie beyond. Each search begins at the front of the line, so a key that
        // comes too early is reported as out of order and not as missing.
        std::size_t last = 0;
        for (const char* key : keys) {
            const std::size_t at = lines[i].find(std::string("\"") + key + "\":");
            ASSERT_NE(at, std::string::npos) << key;
            EXPECT_GT(at, last) << key << " out of order in " << samples[i];
            last = at;
        }
        // stoi throws when it is given no number; the loop above has already made sure that the
        // key is there.
        EXPECT_GT(std::stoi(numberField(lines[i], "sentences")), 0) << samples[i];
        EXPECT_EQ(lines[i].find("\"words_a_to_z\":[]"), std::string::npos) << samples[i];
    }
}

TEST_F(ScanToolTest, WordAndOpenDocumentFilesAreReadLikeTheOtherKinds) {
    const std::string packages = Fixtures + "/../../formats/fixtures/packages/";
    const ToolRun text = invoke({"--text", packages + "docx-table.docx"});
    EXPECT_EQ(text.status, 0);
    // The cells come out row by row with one paragraph to a line, so the two paragraphs of B2 give
    // two lines.
    EXPECT_EQ(text.out, "Before\nA1\nB1\nA2\nB2 one\nB2 two\nAfter\n");

    const ToolRun figures = invoke({packages + "odt-paragraphs.odt"});
    EXPECT_EQ(figures.status, 0);
    EXPECT_NE(figures.out.find("Chars: 79\nWords: 21\nSentences: 6\nSyllables: 18\n"),
              std::string::npos)
        << figures.out;

    // A file named like a package that is none is named with what it is not; the rest goes on.
    const ToolRun refused = invoke(
        {packages + "password.docx", packages + "plain-text.odt", packages + "docx-list.docx"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "proselyn-scan: " + packages +
                               "password.docx: password-protected Word documents cannot be read "
                               "(nor older .doc files)\nproselyn-scan: " +
                               packages +
                               "plain-text.odt: not an OpenDocument text (.odt): no zip package\n");
    // The readable document is the last argument, after two refusals, so its name in the output
    // shows that the run got that far.
    EXPECT_NE(refused.out.find("docx-list.docx"), std::string::npos);
}

} // namespace
