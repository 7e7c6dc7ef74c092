// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input for proselyn-scan: every file it cannot scan is named with the reason on standard
// error, the others are still scanned, and nothing hangs or crashes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BinaryBytes.h"
#include "HardeningFolder.h"
#include "ScanRunner.h"
#include "SmallDisk.h"
#include "tests/support/RunAsUser.h"

#include "../support/OutputLines.h"

namespace {

// Runs the scan tool over bad input and compares its exit status, standard error and report lines
// with what is expected. The fixture gives each test a fresh folder with two subfolders, one
// passed to the tool as its temporary folder and one for its output. A test writes its documents
// beside them, names them on the command line and checks the report lines. One test also needs
// another user, and one needs a small disk under the temporary folder.
class CliMatrixTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp_ = folder_.pathOf("tmp");
        output_ = folder_.pathOf("out");
        std::filesystem::create_directory(temp_);
        std::filesystem::create_directory(output_);
    }

    HardeningFolder folder_;
    std::string temp_;
    std::string output_;
};

TEST_F(CliMatrixTest, ADocumentThatCannotBeReadIsNamedAndTheOthersStillScanned) {
    const std::string locked = folder_.write("locked.rtf", "{\\rtf1 Private.}");
    ::chmod(locked.c_str(), 0);
    const std::string good = folder_.write("good.txt", " Go home. Go home.\n");
    // File modes do not stop a superuser, so the tool has to run as an ordinary user. The folder
    // is handed over last, once both documents and the copy of the tool are in it.
    const std::string tool = copyOfScanTool(folder_.path());
    giveToUser(folder_.path());
    const std::string seen = runAsUser([&] {
        const ScanRun run = runScanTool({"--json", locked, good}, temp_, output_, tool);
        // The checks travel back as one string: status, standard error, number of report lines,
        // then "good" or the whole output. Standard error ends with its own line feed, so no
        // separator stands before the count.
        return std::to_string(run.status) + "\n" + run.err +
               std::to_string(outputLines(run.out).size()) + " " +
               (run.out.starts_with("{\"path\":\"" + good + "\"") ? "good" : run.out);
    });
    EXPECT_EQ(seen, "1\nproselyn-scan: " + locked + ": Permission denied\n1 good");
}

TEST_F(CliMatrixTest, BinaryFilesUnderEveryExtensionGiveOneReportEach) {
    std::vector<std::string> files;
    for (const char* name : {"b.txt", "b.htm", "b.html", "b.rtf", "b.RTF", "b"}) {
        files.push_back(folder_.write(name, binaryWithoutNul(100'000, 99)));
    }
    // Binary bytes behind a real RTF opening, which the b files lack whatever their extension
    // says.
    files.push_back(folder_.write("c.rtf", "{\\rtf1 " + binaryWithoutNul(100'000, 5)));
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), files.begin(), files.end());
    const ScanRun json = runScanTool(args, temp_, output_);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.err, "");
    const std::vector<std::string> lines = outputLines(json.out);
    ASSERT_EQ(lines.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with("{\"path\":\"" + files[i] + "\"")) << lines[i];
        EXPECT_TRUE(lines[i].ends_with("]}")) << files[i];
    }
    // Only the option changes; the same seven files follow it in args.
    args[0] = "--text";
    const ScanRun text = runScanTool(args, temp_, output_);
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
}

TEST_F(CliMatrixTest, AFullTemporaryDiskDoesNotStopAScan) {
    // The working copies stay in memory: a full disk under TMPDIR costs no document.
    SmallDisk disk(temp_, 256 * 1024);
    if (!disk.available()) {
        GTEST_SKIP() << disk.skipReason();
    }
    // The loop below stops at 100,016 bytes (2,128 lines of 47), about four times the room left
    // here, so a working copy of big.txt could not fit on this disk.
    ASSERT_TRUE(disk.fillLeaving(24 * 1024));
    std::string text;
    while (text.size() < 100'000) {
        text += " Too much for the disk. Too much for the disk.\n";
    }
    const std::string first = folder_.write("first.txt", " Go home. Go home.\n");
    const std::string big = folder_.write("big.txt", text);
    const std::string last = folder_.write("last.txt", " Come back. Come back.\n");

    const ScanRun run = runScanTool({"--json", first, big, last}, temp_, output_);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = outputLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with("{\"path\":\"" + big + "\""));
    // The bracket stands right before the entry, so "disk" must open the list, as it does among
    // disk, for, much, the and too.
    EXPECT_NE(lines[1].find("\"words_a_to_z\":[{\"word\":\"disk\",\"count\":"), std::string::npos)
        << lines[1];
    // Nothing was written there; only the filler is left.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp_)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{".filler"});
}

} // namespace
