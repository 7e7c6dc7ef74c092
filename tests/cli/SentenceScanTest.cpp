// SPDX-License-Identifier: GPL-3.0-or-later
// proselyn-scan --sentences, --hardest and --target in every form.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RunTool.h"
#include "tests/support/TempFolder.h"

namespace {

// Four sentences in two paragraphs, labelled by hand (tests/analysis/HardSentencesTest.cpp
// has the working): grades -0.7, 1.3, 14.9 and 7.4; "were closed" and "was never tested"
// passive; "Frankly" and "properly" adverbs; 31 words, 31 * 60 / 238 = 7.8 seconds.
const std::string Text = "The doors were closed at nine each night. She was happy.\n"
                         "\n"
                         "The committee recommended that the authorities reconsider the "
                         "proposal before the next meeting. Frankly, the plan was never tested "
                         "properly.\n";
// Third and Fourth repeat sentences of Text letter by letter, because the expected outputs are
// assembled from them while the tool reads Text. An edit to one must be made in the other too.
const std::string Third = "The committee recommended that the authorities reconsider the "
                          "proposal before the next meeting.";
const std::string Fourth = "Frankly, the plan was never tested properly.";

// SetUp writes Text to a fresh file before each test, and invoke() runs the tool on it. The run
// gets a folder of its own, apart from the one that holds the input.
class SentenceScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = files_.file("minutes.txt");
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the tool starts. Binary mode keeps each "\n" a single byte on every platform.
        std::ofstream(path_, std::ios::binary) << Text;
    }
    // The file goes last, after the options and their values. Every run made through here must
    // succeed with nothing on its error stream, so a test of a refused option can't use it.
    ToolRun invoke(std::vector<std::string> args) {
        args.push_back(path_);
        ToolRun run = runTool(args, runs_.path());
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return run;
    }
    const std::string& path() const { return path_; }

private:
    TempFolder runs_;
    TempFolder files_;
    std::string path_;
};

TEST_F(SentenceScanTest, TheHumanFormListsTheSentencesAfterTheStandardWordCounts) {
    const ToolRun all = invoke({"--sentences"});
    // The two counts don't overlap: at the target of 9.0 the sentence graded 14.9 is very hard and
    // is not counted as hard as well, hence 0 and 1.
    const std::string list = "Sentences (target grade 9.0):\n"
                             "0 of 4 sentences are hard, 1 very hard; 2 passive; 2 adverbs; "
                             "less than a minute to read\n"
                             "1. paragraph 1, grade -0.7: The doors were closed at nine each "
                             "night.\n"
                             "2. paragraph 1, grade 1.3: She was happy.\n"
                             "3. paragraph 2, grade 14.9, very hard: " +
                             Third + "\n4. paragraph 2, grade 7.4: " + Fourth + "\n";
    // A shorter output has to stop the test here: the unsigned subtraction below would wrap round
    // and substr would throw.
    ASSERT_GE(all.out.size(), list.size());
    EXPECT_EQ(all.out.substr(all.out.size() - list.size()), list);
    EXPECT_NE(all.out.find("Standard measurement:\n"), std::string::npos); // --sentences is -s
    // The word counts must start before the sentence list does. If they are absent, find gives
    // npos, the largest value, and the comparison fails too.
    EXPECT_LT(all.out.find("Standard word counts, A to Z:\n"), all.out.size() - list.size());

    // Against 12 the grade 14.9 is hard and no longer very hard. The summary still covers all four
    // sentences, and the two listed keep their numbers in the text, 3 and 4.
    const ToolRun hardest = invoke({"--hardest", "2", "--target=12"});
    const std::string two = "Hardest sentences (target grade 12.0):\n"
                            "1 of 4 sentences are hard, 0 very hard; 2 passive; 2 adverbs; "
                            "less than a minute to read\n"
                            "3. paragraph 2, grade 14.9, hard: " +
                            Third + "\n4. paragraph 2, grade 7.4: " + Fourth + "\n";
    ASSERT_GE(hardest.out.size(), two.size());
    EXPECT_EQ(hardest.out.substr(hardest.out.size() - two.size()), two);
}

TEST_F(SentenceScanTest, JsonGainsTheSummaryAndTheSentences) {
    // With a target of 4.5 both levels occur at once: 7.4 is hard and 14.9 very hard, while -0.7
    // and 1.3 stay below it.
    const ToolRun run = invoke({"--json", "--hardest", "2", "--target", "4.5"});
    // The closing brace makes the reading time the last key of its object; 7.8 seconds are rounded
    // to 8.
    const std::string summary = "\"hard_sentences\":1,\"very_hard_sentences\":1,"
                                "\"passive_sentences\":2,\"adverbs\":2,"
                                "\"reading_time_seconds\":8}";
    const std::string sentences =
        ",\"sentences\":[{\"number\":3,\"paragraph\":2,\"text\":\"" + Third +
        "\",\"words\":13,\"syllables\":28,\"grade\":14.9,\"level\":\"very hard\",\"passive\":[],"
        "\"adverbs\":[]},{\"number\":4,\"paragraph\":2,\"text\":\"" +
        Fourth +
        "\",\"words\":7,\"syllables\":12,\"grade\":7.4,\"level\":\"hard\","
        "\"passive\":[\"was never tested\"],\"adverbs\":[\"Frankly\",\"properly\"]}]}\n";
    // Searching for the two parts joined also proves that the sentences follow the summary
    // directly.
    EXPECT_NE(run.out.find(summary + sentences), std::string::npos) << run.out;

    // Without --target, the first sentence at -0.7 has no level, which JSON writes as null and not
    // as an empty string.
    const ToolRun none = invoke({"--json", "--sentences"});
    EXPECT_NE(none.out.find("\"level\":null,\"passive\":[\"were closed\"],\"adverbs\":[]}"),
              std::string::npos)
        << none.out;
}

TEST_F(SentenceScanTest, CsvWritesOneRecordPerSentence) {
    // Here passive and adverbs are counts, where JSON lists the phrases. A missing level is an
    // empty field, and only the fourth text is quoted, for its comma.
    const ToolRun run = invoke({"--csv", "--sentences"});
    EXPECT_EQ(run.out,
              "path,number,paragraph,words,syllables,grade,level,passive,adverbs,text\n" + path() +
                  ",1,1,8,8,-0.7,,1,0,The doors were closed at nine each night.\n" + path() +
                  ",2,1,3,4,1.3,,0,0,She was happy.\n" + path() + ",3,2,13,28,14.9,very hard,0,0," +
                  Third + "\n" + path() + ",4,2,7,12,7.4,,1,2,\"" + Fourth + "\"\n");
    // The summary is left out of CSV, so the whole output is the header and the one record.
    const ToolRun one = invoke({"--csv", "--hardest", "1"});
    EXPECT_EQ(one.out, "path,number,paragraph,words,syllables,grade,level,passive,adverbs,text\n" +
                           path() + ",3,2,13,28,14.9,very hard,0,0," + Third + "\n");
}

} // namespace
