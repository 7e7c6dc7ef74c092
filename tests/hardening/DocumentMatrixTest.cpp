// SPDX-License-Identifier: GPL-3.0-or-later
// Bad documents and a bad program folder, as the main window meets them when the user clicks a
// document: each gives a clear error naming the file and the reason, or a correct result, and
// the working copy of the previous document is never lost.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BinaryBytes.h"
#include "ClickFlow.h"
#include "HardeningFolder.h"
#include "SmallDisk.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "report/OccurrenceText.h"
#include "report/WordListText.h"
#include "tests/support/RunAsUser.h"

namespace {

// Clicks on bad documents through clickDocument and checks what is left afterwards: the outcome,
// the measurement in shown_ and the working copy rawdoc.txt in a program folder. A click that
// succeeds replaces both shown_ and the copy; one that fails leaves shown_ empty and must leave
// the old copy in place. To have something to lose, scanPrevious first puts a good document
// through the same path and remembers its copy and word lists. expectNothingLost compares the
// folder with those, so it needs scanPrevious to have run before.
constexpr std::string_view Previous = " The cat saw the dog. The dog saw the cat.\n";

// Both word lists as printed lines, so that one comparison covers words, counts and order. A
// default Lists equals the result for two empty lists.
struct Lists {
    std::string atoZ;
    std::string byFrequency;
    bool operator==(const Lists&) const = default;
};

std::string listLines(const std::vector<WordCount>& list) {
    std::string lines;
    for (const WordCount& entry : list) {
        lines += wordListLine(entry) + "\r\n";
    }
    return lines;
}

Lists listsOf(const WordLists& lists) {
    return {listLines(lists.aToZ), listLines(lists.byFrequency)};
}

class DocumentMatrixTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = folder_.pathOf("program");
        std::filesystem::create_directory(program_);
    }

    std::string workingCopyPath() const { return program_ + "/rawdoc.txt"; }
    // Works on shown_ itself: clickDocument empties it before measuring and fills it again only
    // after the working copy is written.
    ClickOutcome click(const std::string& path) {
        return clickDocument(shown_, workingCopyPath(), path);
    }
    Lists currentLists() const { return listsOf(shown_.wordLists); }

    // Scans a document the way the window does, so that a later failure has something to lose.
    void scanPrevious() {
        // A failed ASSERT here returns from this helper, not from the test that called it.
        ASSERT_FALSE(click(folder_.write("previous.txt", Previous)).failed);
        previousCopy_ = readBytes(workingCopyPath());
        previousLists_ = currentLists();
        // An empty list would make the later comparison of lists pass without proving anything.
        ASSERT_NE(previousLists_.atoZ, "");
    }

    // The previous document's working copy is as it was, nothing was left beside it, and the
    // word lists of its text are the previous ones.
    void expectNothingLost(const std::string& context) {
        EXPECT_EQ(readBytes(workingCopyPath()), previousCopy_) << context;
        EXPECT_EQ(namesIn(program_), std::vector<std::string>{"rawdoc.txt"}) << context;
        // The lists are computed again from the file because the failed click has already emptied
        // shown_.
        EXPECT_EQ(listsOf(computeWordLists(readBytes(workingCopyPath()))), previousLists_)
            << context;
    }

    HardeningFolder folder_;
    std::string program_;
    DocumentMeasurement shown_; // what the window holds
    std::string previousCopy_;
    Lists previousLists_;
};

TEST_F(DocumentMatrixTest, ADocumentThatVanishesAfterTheListingShowsNothing) {
    for (const char* name : {"gone.txt", "gone.rtf", "gone.html"}) {
        // Needed in each round: the click below leaves an empty working copy, so without a new
        // scan the next round would find nothing to replace.
        scanPrevious();
        const std::string path = folder_.write(name, " Soon gone. Soon gone.\n");
        bool listed = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            listed = listed || entry.path() == path;
        }
        ASSERT_TRUE(listed);
        std::filesystem::remove(path);

        const ClickOutcome outcome = click(path);
        // A path that no longer exists counts as an empty document, not as an error, so the
        // previous copy is replaced by an empty one. A link whose target is gone is treated
        // differently, as the next test shows.
        EXPECT_FALSE(outcome.failed) << outcome.message;
        EXPECT_EQ(shown_.statistics, TextStatistics{}) << name;
        EXPECT_EQ(readBytes(workingCopyPath()), "") << name;
        EXPECT_EQ(currentLists(), Lists{}) << name;
        // "cat" stands twice in the previous text, so anything left over from it would show up
        // here.
        EXPECT_EQ(occurrenceText(findOccurrences(shown_.text, "cat", 5)), "") << name;
    }
}

TEST_F(DocumentMatrixTest, WhatIsNoReadableDocumentIsNamedWithTheReason) {
    struct Case {
        const char* name;
        // Puts the bad entry at the path. Lambdas without captures convert to this plain function
        // pointer.
        void (*make)(const std::string& path);
        const char* message; // behind the quoted path
    };
    const Case cases[] = {
        {"folder.txt", [](const std::string& p) { std::filesystem::create_directory(p); },
         ": Is a directory"},
        {"folder.rtf", [](const std::string& p) { std::filesystem::create_directory(p); },
         ": Is a directory"},
        {"folder.htm", [](const std::string& p) { std::filesystem::create_directory(p); },
         ": Is a directory"},
        {"folder.html", [](const std::string& p) { std::filesystem::create_directory(p); },
         ": Is a directory"},
        // A document moved away while a link to it stays in the folder.
        {"link.txt", [](const std::string& p) { std::filesystem::create_symlink("moved.txt", p); },
         ": No such file or directory"},
        {"loop.rtf", [](const std::string& p) { std::filesystem::create_symlink(p, p); },
         ": Too many levels of symbolic links"},
    };
    // One scan is enough for the whole table, since each failed click must leave the same copy for
    // the next case.
    scanPrevious();
    for (const Case& c : cases) {
        const std::string path = folder_.pathOf(c.name);
        c.make(path);
        const ClickOutcome outcome = click(path);
        ASSERT_TRUE(outcome.failed) << c.name;
        EXPECT_EQ(outcome.path, path);
        // Only the end of the message is compared, the quoted path and the system's reason; the
        // words before them are left open.
        EXPECT_TRUE(outcome.message.ends_with("\"" + path + "\"" + c.message)) << outcome.message;
        expectNothingLost(c.name);
    }
}

TEST_F(DocumentMatrixTest, ADocumentThatCannotBeReadIsNamedWithTheReason) {
    scanPrevious();
    std::vector<std::string> paths;
    for (const char* name : {"locked.txt", "locked.rtf", "locked.html"}) {
        paths.push_back(folder_.write(name, "<body>Not for your eyes. Not at all.</body>"));
        ::chmod(paths.back().c_str(), 0);
    }
    // Handed over after the last file is written and locked. The clicks then run as an ordinary
    // user, because mode 0 does not keep a superuser from reading.
    giveToUser(folder_.path());
    const std::string previousCopy = previousCopy_;
    const std::string seen = runAsUser([&] {
        std::string report;
        for (const std::string& path : paths) {
            const ClickOutcome outcome = click(path);
            // Two lines for each path, the message and then the state of the copy. A document that
            // was read after all would give an empty message and "lost".
            report += outcome.message + "\n";
            report += readBytes(workingCopyPath()) == previousCopy ? "kept\n" : "lost\n";
        }
        return report;
    });
    std::string expected;
    for (const std::string& path : paths) {
        expected += "Cannot open \"" + path + "\": Permission denied\nkept\n";
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(DocumentMatrixTest, BinaryFilesUnderEveryExtensionGiveAConsistentResult) {
    const std::string binary = binaryWithoutNul(300'000, 2024);
    for (const char* name : {"b.txt", "b.TXT", "b.htm", "b.html", "b.rtf", "b.dat", "b"}) {
        // Seven names with six openings make 42 documents. The openings are none, RTF, HTML and
        // the byte order marks of UTF-8 and of UTF-16 in both byte orders, so content and
        // extension often disagree.
        for (const std::string_view prefix :
             {"", "{\\rtf1 ", "<body>", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
            const std::string context =
                std::string(name) + " after " + std::to_string(prefix.size()) + " leading bytes";
            const std::string path = folder_.write(name, std::string(prefix) + binary);
            ClickOutcome outcome = click(path);
            ASSERT_FALSE(outcome.failed) << context << ": " << outcome.message;
            // Copies, because the second click below overwrites shown_ and the file.
            const TextStatistics record = shown_.statistics;
            const Lists lists = currentLists();
            const std::string copy = readBytes(workingCopyPath());

            EXPECT_FALSE(shown_.fileTooLarge) << context;
            EXPECT_EQ(copy.find('\0'), std::string::npos) << context;
            EXPECT_TRUE(copy.empty() || copy.ends_with("\r\n")) << context;
            // Every word in the list can be shown in the occurrences window.
            if (!shown_.wordLists.aToZ.empty()) {
                // The first entry is tried on behalf of the list, with its own count passed along.
                const WordCount& first = shown_.wordLists.aToZ.front();
                EXPECT_TRUE(occurrenceText(findOccurrences(shown_.text, first.word, first.count))
                                .starts_with("Line "))
                    << context << " " << first.word;
            }
            // The same file again gives the same figures and lists.
            outcome = click(path);
            ASSERT_FALSE(outcome.failed) << context;
            EXPECT_EQ(shown_.statistics, record) << context;
            EXPECT_EQ(currentLists(), lists) << context;
            EXPECT_EQ(readBytes(workingCopyPath()), copy) << context;
        }
    }
}

TEST_F(DocumentMatrixTest, ABinaryFileAboveTheLimitIsMeasuredWithoutWordLists) {
    scanPrevious();
    const std::string path = folder_.write("large.txt", binaryWithoutNul(2'100'000, 7));
    const ClickOutcome outcome = click(path);
    ASSERT_FALSE(outcome.failed) << outcome.message;
    EXPECT_TRUE(shown_.fileTooLarge);
    EXPECT_GT(shown_.statistics.chars, 0);
    // The previous copy is only a few dozen bytes long, so this size shows that the large text was
    // written although the document is over the limit.
    EXPECT_GT(std::filesystem::file_size(workingCopyPath()), 2'000'000u);
}

// A program folder that turns read-only while the program runs (a share or a stick remounted
// read-only, or permissions taken away): the working copy cannot be replaced.
TEST_F(DocumentMatrixTest, AProgramFolderThatTurnsReadOnlyIsNamedAndKeepsTheWorkingCopy) {
    // Set up before scanPrevious, so that the previous working copy is written onto this disk.
    SmallDisk disk(program_, 1 << 20);
    // Without the disk the test falls back on folder permissions, which do not bind a superuser;
    // only when both ways are closed is it skipped.
    if (runsAsSuperuser() && !disk.available()) {
        GTEST_SKIP() << disk.skipReason();
    }
    scanPrevious();
    // Mode 0555 forbids new or renamed entries in the folder but leaves the mode of rawdoc.txt
    // alone, so the expected error depends on the copy being replaced through a new file.
    if (disk.available()) {
        ASSERT_TRUE(disk.turnReadOnly());
    } else {
        ::chmod(program_.c_str(), 0555);
    }
    const std::string reason = disk.available() ? "Read-only file system" : "Permission denied";
    const std::string next = folder_.write("next.txt", " Next one. Next one.\n");
    // Not created on purpose. A missing document measures as empty, so this click too gets as far
    // as writing the copy and fails there, not at reading.
    const std::string gone = folder_.pathOf("gone.txt");
    for (const std::string& path : {next, gone}) {
        const ClickOutcome outcome = click(path);
        ASSERT_TRUE(outcome.failed) << path;
        EXPECT_EQ(outcome.path, workingCopyPath());
        EXPECT_EQ(outcome.message, "Cannot write \"" + workingCopyPath() + "\": " + reason);
        expectNothingLost(path);
    }
}

TEST_F(DocumentMatrixTest, AFullDiskIsNamedAndKeepsTheWorkingCopy) {
    SmallDisk disk(program_, 256 * 1024);
    if (!disk.available()) {
        GTEST_SKIP() << disk.skipReason();
    }
    scanPrevious();
    // Filled only after the previous copy is on the disk. The 16 KiB left are far too little for
    // the text of about 100 KB below.
    ASSERT_TRUE(disk.fillLeaving(16 * 1024));
    std::string text;
    while (text.size() < 100'000) {
        text += " Words enough to fill a disk. Words enough to fill a disk.\n";
    }
    // Written to the outer folder, not to program_, so the document itself takes no room on the
    // small disk.
    const std::string big = folder_.write("big.txt", text);

    const ClickOutcome outcome = click(big);
    ASSERT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.path, workingCopyPath());
    EXPECT_EQ(outcome.message,
              "Cannot write \"" + workingCopyPath() + "\": No space left on device");
    expectNothingLost("full disk");

    // Once there is room again, the same document scans: every LF became CR LF, and nothing
    // follows the last line.
    disk.unfill();
    EXPECT_FALSE(click(big).failed);
    // The text is 1,695 lines of 59 bytes, 100,005 in all; one CR more for each line makes a copy
    // of 101,700 bytes.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(std::filesystem::file_size(workingCopyPath()), text.size() + lines);
}

} // namespace
