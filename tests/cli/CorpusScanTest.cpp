// SPDX-License-Identifier: GPL-3.0-or-later
// proselyn-scan over many documents: folders with -r, several at once with -j, and --csv.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProductInfo.h"
#include "RunTool.h"
#include "tests/support/RunAsUser.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs the scanning tool as a separate process over documents made for each test, and compares its
// exit status, output and error text exactly. A test fills corpus_ with write(), starts the tool,
// and uses csvPaths() where only the choice and order of documents matter. The failure tests hold
// the tool to one rule: a path that cannot be read is named on standard error and makes the status
// 1, while the remaining documents are still reported.
class CorpusScanTest : public ::testing::Test {
protected:
    // Fails the test on a timeout, so the callers need to look only at the status and the two
    // outputs.
    ToolRun invoke(const std::vector<std::string>& args) {
        ToolRun run = runTool(args, runs_.path());
        EXPECT_FALSE(run.timedOut);
        return run;
    }
    // Makes the parent folders first, so a name such as a/z.htm works, and writes in binary so
    // that the tool reads exactly these bytes.
    std::string write(const std::string& name, std::string_view bytes) const {
        const std::string path = corpus_.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // run starts.
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string pathOf(const std::string& name) const { return corpus_.file(name); }

    // The first field of every line but the header: the paths, in the order of the output.
    static std::vector<std::string> csvPaths(const std::string& csv) {
        std::vector<std::string> paths;
        // In empty output find gives npos, and npos + 1 wraps to 0, so the loop is skipped and no
        // path is returned.
        std::size_t start = csv.find('\n') + 1;
        while (start < csv.size()) {
            // Relies on a newline after every line, the last one included, because start moves on
            // from there.
            const std::size_t end = csv.find('\n', start);
            const std::string line = csv.substr(start, end - start);
            // Cuts at the second column rather than at the first comma, so a comma inside a path
            // does no harm. A quoted path would keep its quotes.
            paths.push_back(line.substr(0, line.find(",false,")));
            start = end + 1;
        }
        return paths;
    }

    // Kept apart from runs_, the folder handed to the tool's runner, so that nothing placed there
    // turns up among the scanned documents.
    TempFolder corpus_;
    TempFolder runs_;
};

TEST_F(CorpusScanTest, AFolderStandsForItsDocumentsInByteOrder) {
    const std::string text = " The cat sat. The cat ran.\n";
    write("B.txt", text);
    write("a/z.htm", "<p>" + text + "</p>");
    write("a.txt", text);
    write("\xC3\xA9t\xC3\xA9.TXT", text); // after every ASCII name, whatever the locale
    write("notes.log", text);             // not a kind the program reads
    write("notes.md", text);
    write("other/inside.rtf", "{\\rtf1 " + text + "}");
    // The target is relative to the link's own folder. If the link were followed, inside.rtf would
    // be listed a second time under sub.
    std::filesystem::create_directory_symlink("other", pathOf("sub"));   // not followed
    std::filesystem::create_symlink("a.txt", pathOf("c.txt"));           // a link to a file is
    std::filesystem::create_symlink("gone.txt", pathOf("dangling.txt")); // ... and fails here

    ToolRun run = invoke({"--csv", "-r", "-j", "1", corpus_.path()});
    // One dangling link is enough for status 1, though seven documents were scanned.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "proselyn-scan: " + pathOf("dangling.txt") + ": No such file or directory\n");
    // Names are compared folder by folder, not as whole paths: the folder "a" comes before
    // "a.txt", although '/' sorts after '.' in ASCII. B.txt leads because capitals come before
    // small letters in byte order.
    EXPECT_EQ(csvPaths(run.out), (std::vector<std::string>{
                                     pathOf("B.txt"), pathOf("a/z.htm"), pathOf("a.txt"),
                                     pathOf("c.txt"), pathOf("notes.md"),
                                     pathOf("other/inside.rtf"), pathOf("\xC3\xA9t\xC3\xA9.TXT")}));

    // Without -r a folder is still an error, and a file named beside it still scans.
    run = invoke({"--csv", pathOf("a"), pathOf("a.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "proselyn-scan: " + pathOf("a") + ": Is a directory\n");
    EXPECT_EQ(csvPaths(run.out), std::vector<std::string>{pathOf("a.txt")});
}

TEST_F(CorpusScanTest, AFolderThatCannotBeReadIsNamedAndTheRestGoesOn) {
    write("closed/x.txt", " Go home.\n");
    write("open.txt", " Go home. Go home.\n");
    // Has to follow the writing of x.txt, since a folder without permissions takes no new files
    // from an ordinary user.
    std::filesystem::permissions(pathOf("closed"), std::filesystem::perms::none);
    // The superuser reads every folder, so the run is a user's.
    const std::string tool = copyForUser(PROSELYN_SCAN, runs_.path());
    giveToUser(corpus_.path());
    giveToUser(runs_.path());
    // Status, error text and paths come back joined in one string, so a single comparison outside
    // covers the whole run.
    const std::string seen = runAsUser([&] {
        const ToolRun run = runTool({"--csv", "-r", corpus_.path()}, runs_.path(), {}, tool);
        std::string paths;
        for (const std::string& path : csvPaths(run.out)) {
            paths += path + "\n";
        }
        return "status " + std::to_string(run.status) + ": " + run.err + paths;
    });
    // Opens the folder again so that its content can be removed when the test ends.
    std::filesystem::permissions(pathOf("closed"), std::filesystem::perms::owner_all);
    EXPECT_EQ(seen, "status 1: proselyn-scan: " + pathOf("closed") + ": Permission denied\n" +
                        pathOf("open.txt") + "\n");
}

TEST_F(CorpusScanTest, SeveralAtOnceWriteExactlyWhatOneAtATimeWrites) {
    // A large document first and small ones after it, so that the workers finish out of order;
    // failures in between, so that the standard error must keep its order too.
    std::string big;
    // Each pass adds 70 bytes, so the loop ends after 21,429 passes with 1,500,030 bytes.
    while (big.size() < 1'500'000) {
        big += " The quick brown fox jumps over the lazy dog. Sphinx of black quartz!\n";
    }
    std::vector<std::string> files = {write("big.txt", big)};
    for (int i = 0; i < 14; ++i) {
        files.push_back(write("doc" + std::to_string(i) + ".txt",
                              std::string(static_cast<std::size_t>(i) * 3, ' ') +
                                  " The cat saw the dog " + std::to_string(i) +
                                  ". The dog ran.\n"));
        // True for 2, 7 and 12: three missing files, each right after the document of the same
        // number.
        if (i % 5 == 2) {
            files.push_back(pathOf("missing" + std::to_string(i) + ".txt"));
        }
    }
    files.push_back(pathOf("")); // the folder itself, without -r
    files.push_back(write("empty.txt", ""));
    // Nine forms, each run with 1, 2 and 5 jobs, make 27 runs; the single job is the reference for
    // the others.
    for (const std::vector<std::string>& form :
         std::vector<std::vector<std::string>>{{},
                                               {"--json"},
                                               {"--csv"},
                                               {"--text"},
                                               {"--occurrences", "dog"},
                                               {"-L", "--json"},
                                               {"-s"},
                                               {"-s", "--json"},
                                               {"-s", "--csv"}}) {
        std::vector<std::string> args = form;
        // The number of jobs lands at index form.size() + 1, where the loop below replaces it
        // without building the list again.
        args.insert(args.end(), {"-j", "1"});
        args.insert(args.end(), files.begin(), files.end());
        const ToolRun one = invoke(args);
        // Shows that the failing paths took part, without which the comparison of error texts
        // would prove little.
        EXPECT_EQ(one.status, 1);
        for (const char* jobs : {"2", "5"}) {
            args[form.size() + 1] = jobs;
            const ToolRun many = invoke(args);
            std::string context = "-j " + std::string(jobs);
            for (const std::string& option : form) {
                context += " " + option;
            }
            EXPECT_EQ(many.status, one.status) << context;
            EXPECT_EQ(many.out, one.out) << context;
            EXPECT_EQ(many.err, one.err) << context;
        }
    }
}

// A name that is not UTF-8 is written byte for byte: the field names the file.
TEST_F(CorpusScanTest, CsvQuotesOddPathsAsRfc4180AsksAndKeepsTheirBytes) {
    const std::string text = " The cat sat. The cat ran.\n";
    const std::string plain = write("plain.txt", text);
    const std::string comma = write("a,b.txt", text);
    const std::string quote = write("say \"hi\".txt", text);
    const std::string lineBreak = write("two\nlines.txt", text);
    const std::string notUtf8 = write("caf\xE9.txt", text);
    const ToolRun run = invoke({"--csv", plain, comma, quote, lineBreak, notUtf8});
    EXPECT_EQ(run.status, 0);
    // The five files hold the same text, so one row ending fits them all. The ratios follow from
    // the counts: 8 words in 1 sentence give 8, 19 characters over 8 words 2.375, and 4 syllables
    // over 8 words 0.5.
    const std::string figures = ",false,19,8,1,4,8,2.375,0.5,2.43,-1.57,Primer\n";
    // A comma, a quote or a line break puts the path in quotes, and a quote inside is doubled. The
    // plain path and the one with the byte 0xE9 stay bare.
    EXPECT_EQ(run.out, "path,file_too_large,chars,words,sentences,syllables,words_per_sentence,"
                       "chars_per_word,syllables_per_word,reading_age,grade_level,category\n" +
                           plain + figures + "\"" + comma + "\"" + figures + "\"" +
                           pathOf("say \"\"hi\"\".txt") + "\"" + figures + "\"" + lineBreak + "\"" +
                           figures + notUtf8 + figures);
}

TEST_F(CorpusScanTest, VersionNamesTheProgramAndItsVersion) {
    // No file is named: the option alone must end with status 0. The expected number comes from
    // product::Version, so a new version needs no change here.
    const ToolRun run = invoke({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "proselyn-scan " + std::string(product::Version) + "\n");
    EXPECT_EQ(run.err, "");
}

} // namespace
