// SPDX-License-Identifier: GPL-3.0-or-later
// proselyn-scan -s: the standard measurement in every form, and the classic output untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/OutputLines.h"
#include "RunTool.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string Fixtures = PROSELYN_CLI_FIXTURES;

std::string fixture(const std::string& name) {
    return Fixtures + "/" + name;
}

class StandardScanTest : public ::testing::Test {
protected:
    ToolRun invoke(const std::vector<std::string>& args) {
        ToolRun run = runTool(args, runs_.path());
        EXPECT_FALSE(run.timedOut);
        return run;
    }
    std::string write(const std::string& name, std::string_view bytes) const {
        const std::string path = files_.file(name);
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

private:
    TempFolder runs_;
    TempFolder files_;
};

// museum.txt, counted by hand: "Everybody visited the beautiful museum. / Then Jonathan saw the
// museum." has 10 words in 2 sentences; syllables 4+3+1+3+3 + 1+3+1+1+3 = 23; letters
// 9+7+3+9+6 + 4+8+3+3+6 = 58; polysyllables everybody, visited, beautiful, museum, Jonathan,
// museum = 6; complex words 4 (not "visited", whose third syllable is its -ed, nor the name
// "Jonathan"). The two lines, without a blank line between them, are 1 paragraph. Then
// words/sentence 5, syllables/word 2.3, letters/word 5.8:
//   Flesch Reading Ease  206.835 - 1.015*5 - 84.6*2.3         =  7.18   -> 7.2
//   Flesch-Kincaid       0.39*5 + 11.8*2.3 - 15.59             = 13.5
//   Gunning fog          0.4*(5 + 100*4/10)                    = 18.0
//   SMOG                 1.0430*sqrt(6*30/2) + 3.1291          = 13.024 -> 13.0
//   Coleman-Liau         0.0588*580 - 0.296*20 - 15.8          = 12.384 -> 12.4
//   ARI                  4.71*5.8 + 0.5*5 - 21.43              =  8.388 -> 8.4
const std::string MuseumStandardJson =
    "\"standard\":{\"words\":10,\"sentences\":2,\"paragraphs\":1,\"syllables\":23,\"letters\":58,"
    "\"polysyllables\":6,\"complex_words\":4,\"flesch_reading_ease\":7.2,"
    "\"flesch_kincaid_grade\":13.5,\"gunning_fog\":18.0,\"smog\":13.0,\"coleman_liau\":12.4,"
    "\"automated_readability\":8.4,"
    "\"words_a_to_z\":[{\"word\":\"beautiful\",\"count\":1},{\"word\":\"everybody\",\"count\":1},"
    "{\"word\":\"jonathan\",\"count\":1},{\"word\":\"museum\",\"count\":2},"
    "{\"word\":\"saw\",\"count\":1},{\"word\":\"the\",\"count\":2},{\"word\":\"then\",\"count\":1},"
    "{\"word\":\"visited\",\"count\":1}],"
    "\"words_by_frequency\":[{\"word\":\"museum\",\"count\":2},{\"word\":\"the\",\"count\":2},"
    "{\"word\":\"beautiful\",\"count\":1},{\"word\":\"everybody\",\"count\":1},"
    "{\"word\":\"jonathan\",\"count\":1},{\"word\":\"saw\",\"count\":1},"
    "{\"word\":\"then\",\"count\":1},{\"word\":\"visited\",\"count\":1}]}";
const std::string MuseumStandardCsv = "10,2,1,23,58,6,4,7.2,13.5,18.0,13.0,12.4,8.4";
const std::string ClassicCsvHeader =
    "path,file_too_large,chars,words,sentences,syllables,words_per_sentence,chars_per_word,"
    "syllables_per_word,reading_age,grade_level,category";
const std::string StandardCsvHeader =
    ClassicCsvHeader +
    ",standard_words,standard_sentences,standard_paragraphs,standard_syllables,standard_letters,"
    "standard_polysyllables,standard_complex_words,flesch_reading_ease,flesch_kincaid_grade,"
    "gunning_fog,smog,coleman_liau,automated_readability";

TEST_F(StandardScanTest, JsonEndsWithTheStandardObjectCountedByHand) {
    for (const char* option : {"-s", "--standard"}) {
        const ToolRun run = invoke({option, "--json", fixture("museum.txt")});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const std::string tail = "," + MuseumStandardJson + "}\n";
        ASSERT_GT(run.out.size(), tail.size()) << run.out;
        EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail) << run.out;
    }
}

TEST_F(StandardScanTest, CsvGainsTheStandardColumnsOnlyWithTheOption) {
    const std::string path = fixture("museum.txt");
    // The classic figures of the same text, its lines ending in CR LF: 34 + 24 letters and the
    // LF between the lines (a line break ends a sentence) are 59 characters; each line has
    // four blanks before a word, a full stop before its CR (so a blank) and the CR: 12 words;
    // the LF is the one sentence. Syllables, a vowel before a non-vowel, an "e" before "d" or
    // a blank taken back: Everybody 5, visited 2, the 0, beautiful 3, museum 2, Then 1,
    // Jonathan 3, saw 1, the 0, museum 2 = 19. 12/1 = 12 words a sentence, 59/12 = 4.9167
    // characters and 19/12 = 1.5833 syllables a word; reading age 0.39 * 12 + 11.8 * 19/12 -
    // 6.59 = 4.68 + 18.6833 - 6.59 = 16.7733, grade 4 less, 12.7733: a high school essay.
    const std::string classicRow = path + ",false,59,12,1,19,12,4.916666666666667,"
                                          "1.5833333333333333,16.773333333333333,"
                                          "12.773333333333332,High school essay";
    ToolRun run = invoke({"-s", "--csv", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, StandardCsvHeader + "\n" + classicRow + "," + MuseumStandardCsv + "\n");
    run = invoke({"--csv", path});
    EXPECT_EQ(run.out, ClassicCsvHeader + "\n" + classicRow + "\n");
}

TEST_F(StandardScanTest, TheHumanFormPutsTheBlockBeforeTheListsAndTheWordCountsAfter) {
    const std::string path = fixture("museum.txt");
    const ToolRun run = invoke({"-s", "--occurrences", "then", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "== " + path +
                           " ==\n"
                           "Chars: 59\nWords: 12\nSentences: 1\nSyllables: 19\n"
                           "Words per sentence: 12.00\nCharacters per word: 4.92\n"
                           "Syllables per word: 1.58\n"
                           "Reading age: 17\nGrade level: 13\nReadability: High school essay\n"
                           "Standard measurement:\n"
                           "Words: 10\nSentences: 2\nParagraphs: 1\nSyllables: 23\nLetters: 58\n"
                           "Polysyllables: 6\nComplex words: 4\n"
                           "Flesch Reading Ease: 7.2\nFlesch-Kincaid Grade Level: 13.5\n"
                           "Gunning Fog Index: 18.0\nSMOG Grade: 13.0\n"
                           "Coleman-Liau Index: 12.4\nAutomated Readability Index: 8.4\n"
                           "Words used twice or more, A to Z:\nmuseum - 2\nthe - 2\n"
                           "Standard word counts, A to Z:\n"
                           "beautiful - 1\neverybody - 1\njonathan - 1\nmuseum - 2\nsaw - 1\n"
                           "the - 2\nthen - 1\nvisited - 1\n"
                           "Occurrences:\nLine 2:\nThen Jonathan saw the museum.\n\n");
}

// No word, so no sentence: zero counts and no formula value in any form. An empty file is the
// zero record.
TEST_F(StandardScanTest, ATextWithoutASentenceHasNoValues) {
    const std::string dashes = write("dashes.txt", "-- ... --\n");
    const std::string empty = write("empty.txt", "");
    const ToolRun json = invoke({"-s", "--json", dashes, empty});
    EXPECT_EQ(json.status, 0);
    const std::string none =
        ",\"standard\":{\"words\":0,\"sentences\":0,\"paragraphs\":0,\"syllables\":0,\"letters\":0,"
        "\"polysyllables\":0,\"complex_words\":0,\"flesch_reading_ease\":null,"
        "\"flesch_kincaid_grade\":null,\"gunning_fog\":null,\"smog\":null,\"coleman_liau\":null,"
        "\"automated_readability\":null,\"words_a_to_z\":[],\"words_by_frequency\":[]}}";
    const std::vector<std::string> lines = outputLines(json.out);
    ASSERT_EQ(lines.size(), 2u) << json.out;
    for (const std::string& line : lines) {
        ASSERT_GT(line.size(), none.size());
        EXPECT_EQ(line.substr(line.size() - none.size()), none) << line;
    }

    const ToolRun csv = invoke({"-s", "--csv", dashes, empty});
    const std::vector<std::string> rows = outputLines(csv.out);
    ASSERT_EQ(rows.size(), 3u) << csv.out;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].ends_with(",0,0,0,0,0,0,0,,,,,,")) << rows[i];
    }

    const ToolRun human = invoke({"-s", dashes});
    EXPECT_NE(human.out.find("Words: 0\nSentences: 0\nParagraphs: 0\nSyllables: 0\nLetters: 0\n"
                             "Polysyllables: 0\nComplex words: 0\n"
                             "Flesch Reading Ease: n/a\nFlesch-Kincaid Grade Level: n/a\n"
                             "Gunning Fog Index: n/a\nSMOG Grade: n/a\n"
                             "Coleman-Liau Index: n/a\nAutomated Readability Index: n/a\n"
                             "Words used twice or more, A to Z:\n(none)\n"
                             "Standard word counts, A to Z:\n(none)\n"),
              std::string::npos)
        << human.out;
}

// Measured as ever, listed as never: the standard counts of a document beyond the list limit
// are there, its standard word counts are not, like its classic lists.
TEST_F(StandardScanTest, ADocumentAboveTheLimitHasTheCountsButNoWordCounts) {
    std::string big;
    while (big.size() < 2'000'100) {
        big += "Go home.\n";
    }
    const std::size_t lines = big.size() / 9;
    const std::string path = write("big.txt", big);
    ToolRun run = invoke({"-s", "--json", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(",\"standard\":{\"words\":" + std::to_string(2 * lines) +
                           ",\"sentences\":" + std::to_string(lines) +
                           ",\"paragraphs\":1,"), // no blank line: one paragraph
              std::string::npos)
        << run.out.substr(0, 400);
    EXPECT_TRUE(run.out.ends_with(",\"words_a_to_z\":[],\"words_by_frequency\":[]}}\n"));
    run = invoke({"-s", path});
    EXPECT_NE(run.out.find("Standard word counts, A to Z:\n(file too large)\n"), std::string::npos);
}

// What -s adds, taken out again, leaves exactly what the run without it prints.
std::string withoutStandard(const std::string& out, const std::string& form) {
    std::string kept;
    std::size_t start = 0;
    int skipLines = 0;
    bool inWordCounts = false;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        std::string line = out.substr(start, end - start);
        start = end + 1;
        if (form == "--json") {
            const std::size_t at = line.rfind(",\"standard\":{");
            line = at == std::string::npos ? line : line.substr(0, at) + "}";
        } else if (form == "--csv") {
            for (int field = 0; field < 13; ++field) { // the added fields hold no comma
                line.erase(line.rfind(','));
            }
        } else if (skipLines > 0) {
            --skipLines;
            continue;
        } else if (line == "Standard measurement:") {
            skipLines = 13;
            continue;
        } else if (line == "Standard word counts, A to Z:") {
            inWordCounts = true;
            continue;
        } else if (inWordCounts) {
            if (line != "Occurrences:" && !line.empty()) {
                continue;
            }
            inWordCounts = false;
        }
        kept += line + "\n";
    }
    return kept;
}

TEST_F(StandardScanTest, TheClassicOutputIsUnchangedByTheOption) {
    const std::string packages = Fixtures + "/../../formats/fixtures/packages/";
    const std::vector<std::string> files = {fixture("cat-and-dog.txt"), fixture("go-home.txt"),
                                            fixture("hours.html"), fixture("museum.txt"),
                                            packages + "docx-table.docx"};
    const std::vector<std::vector<std::string>> forms = {{},
                                                         {"--json"},
                                                         {"--csv"},
                                                         {"--occurrences", "the"},
                                                         {"--json", "--occurrences", "the"},
                                                         {"-L", "--json"}};
    for (const std::vector<std::string>& form : forms) {
        std::vector<std::string> args = form;
        args.insert(args.end(), files.begin(), files.end());
        const ToolRun classic = invoke(args);
        args.insert(args.begin(), "-s");
        const ToolRun standard = invoke(args);
        const std::string name = form.empty() ? "(human)" : form.front();
        EXPECT_EQ(standard.status, 0) << name;
        EXPECT_EQ(classic.status, 0) << name;
        EXPECT_NE(standard.out, classic.out) << name;
        const std::string kind = form.empty() ? "" : form.front() == "-L" ? form[1] : form.front();
        EXPECT_EQ(withoutStandard(standard.out, kind == "--occurrences" ? "" : kind), classic.out)
            << name;
    }
}

} // namespace
