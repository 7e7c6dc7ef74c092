// Bad documents and a bad program folder, as the main window meets them when the user clicks a
// document: each gives a clear error naming the file and the reason, or a correct result, and
// the working copy of the previous document is never lost.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "BinaryBytes.h"
#include "ClickFlow.h"
#include "HardeningFolder.h"
#include "RunAsUser.h"
#include "SmallDisk.h"
#include "analysis/Proselyn_Funcs01.h"
#include "analysis/strtools.h"

namespace {

constexpr std::string_view kPrevious = " The cat saw the dog. The dog saw the cat.\n";

struct Lists {
    std::string atoZ;
    std::string byFrequency;
    bool operator==(const Lists&) const = default;
};

Lists CurrentLists() {
    return {WordListAtoZ, WordListByFrequency};
}

class DocumentMatrixTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = folder_.PathOf("program");
        std::filesystem::create_directory(program_);
        ProgramFolder = program_ + "/";
        ResetAnalysisState();
        IsLBSentence = true;
    }

    // Scans a document the way the window does, so that a later failure has something to lose.
    void ScanPrevious() {
        ASSERT_FALSE(ClickDocument(folder_.Write("previous.txt", kPrevious)).failed);
        previousCopy_ = ReadBytes(WorkingCopyPath());
        previousLists_ = CurrentLists();
        ASSERT_NE(previousLists_.atoZ, "");
    }

    // The previous document's working copy is as it was, nothing was left beside it, and the
    // word lists built from it are the previous ones.
    void ExpectNothingLost(const std::string& context) {
        EXPECT_EQ(ReadBytes(WorkingCopyPath()), previousCopy_) << context;
        EXPECT_EQ(NamesIn(program_), std::vector<std::string>{"rawdoc.txt"}) << context;
        BuildWordFrequency();
        EXPECT_EQ(CurrentLists(), previousLists_) << context;
    }

    HardeningFolder folder_;
    std::string program_;
    std::string previousCopy_;
    Lists previousLists_;
};

TEST_F(DocumentMatrixTest, ADocumentThatVanishesAfterTheListingShowsNothing) {
    for (const char* name : {"gone.txt", "gone.rtf", "gone.html"}) {
        ScanPrevious();
        const std::string path = folder_.Write(name, " Soon gone. Soon gone.\n");
        bool listed = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            listed = listed || entry.path() == path;
        }
        ASSERT_TRUE(listed);
        std::filesystem::remove(path);

        const ClickOutcome outcome = ClickDocument(path);
        EXPECT_FALSE(outcome.failed) << outcome.message;
        EXPECT_EQ(Readibility, TReadibility{}) << name;
        EXPECT_EQ(ReadBytes(WorkingCopyPath()), "") << name;
        EXPECT_EQ(CurrentLists(), Lists{}) << name;
        FindOccurrences("cat", 5);
        EXPECT_EQ(OccurrenceText, "") << name;
    }
}

TEST_F(DocumentMatrixTest, WhatIsNoReadableDocumentIsNamedWithTheReason) {
    struct Case {
        const char* name;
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
    ScanPrevious();
    for (const Case& c : cases) {
        const std::string path = folder_.PathOf(c.name);
        c.make(path);
        const ClickOutcome outcome = ClickDocument(path);
        ASSERT_TRUE(outcome.failed) << c.name;
        EXPECT_EQ(outcome.path, path);
        EXPECT_TRUE(outcome.message.ends_with("\"" + path + "\"" + c.message)) << outcome.message;
        ExpectNothingLost(c.name);
    }
}

TEST_F(DocumentMatrixTest, ADocumentThatCannotBeReadIsNamedWithTheReason) {
    ScanPrevious();
    std::vector<std::string> paths;
    for (const char* name : {"locked.txt", "locked.rtf", "locked.html"}) {
        paths.push_back(folder_.Write(name, "<body>Not for your eyes. Not at all.</body>"));
        ::chmod(paths.back().c_str(), 0);
    }
    GiveToUser(folder_.Path());
    const std::string previousCopy = previousCopy_;
    const std::string seen = RunAsUser([&] {
        std::string report;
        for (const std::string& path : paths) {
            const ClickOutcome outcome = ClickDocument(path);
            report += outcome.message + "\n";
            report += ReadBytes(WorkingCopyPath()) == previousCopy ? "kept\n" : "lost\n";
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
    const std::string binary = BinaryWithoutNul(300'000, 2024);
    for (const char* name : {"b.txt", "b.TXT", "b.htm", "b.html", "b.rtf", "b.dat", "b"}) {
        for (const std::string_view prefix :
             {"", "{\\rtf1 ", "<body>", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
            const std::string context =
                std::string(name) + " after " + std::to_string(prefix.size()) + " leading bytes";
            const std::string path = folder_.Write(name, std::string(prefix) + binary);
            ClickOutcome outcome = ClickDocument(path);
            ASSERT_FALSE(outcome.failed) << context << ": " << outcome.message;
            const TReadibility record = Readibility;
            const Lists lists = CurrentLists();
            const std::string copy = ReadBytes(WorkingCopyPath());

            EXPECT_FALSE(FileTooLarge) << context;
            EXPECT_EQ(copy.find('\0'), std::string::npos) << context;
            EXPECT_TRUE(copy.empty() || copy.ends_with("\r\n")) << context;
            // Every word in the list can be shown in the occurrences window.
            std::string word;
            std::string count;
            SplitAtFirst(lists.atoZ.substr(0, lists.atoZ.find("\r\n")), " - ", word, count);
            if (!word.empty()) {
                FindOccurrences(word, std::stoi(count));
                EXPECT_TRUE(OccurrenceText.starts_with("Line ")) << context << " " << word;
            }
            // The same file again gives the same figures and lists.
            outcome = ClickDocument(path);
            ASSERT_FALSE(outcome.failed) << context;
            EXPECT_EQ(Readibility, record) << context;
            EXPECT_EQ(CurrentLists(), lists) << context;
            EXPECT_EQ(ReadBytes(WorkingCopyPath()), copy) << context;
        }
    }
}

TEST_F(DocumentMatrixTest, ABinaryFileAboveTheLimitIsMeasuredWithoutWordLists) {
    ScanPrevious();
    const std::string path = folder_.Write("large.txt", BinaryWithoutNul(2'100'000, 7));
    const ClickOutcome outcome = ClickDocument(path);
    ASSERT_FALSE(outcome.failed) << outcome.message;
    EXPECT_TRUE(FileTooLarge);
    EXPECT_GT(Readibility.Chars, 0);
    EXPECT_GT(std::filesystem::file_size(WorkingCopyPath()), 2'000'000u);
}

// A program folder that turns read-only while the program runs (a share or a stick remounted
// read-only, or permissions taken away): the working copy cannot be replaced.
TEST_F(DocumentMatrixTest, AProgramFolderThatTurnsReadOnlyIsNamedAndKeepsTheWorkingCopy) {
    SmallDisk disk(program_, 1 << 20);
    if (RunsAsSuperuser() && !disk.Available()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    ScanPrevious();
    if (disk.Available()) {
        ASSERT_TRUE(disk.TurnReadOnly());
    } else {
        ::chmod(program_.c_str(), 0555);
    }
    const std::string reason = disk.Available() ? "Read-only file system" : "Permission denied";
    const std::string next = folder_.Write("next.txt", " Next one. Next one.\n");
    const std::string gone = folder_.PathOf("gone.txt");
    for (const std::string& path : {next, gone}) {
        const ClickOutcome outcome = ClickDocument(path);
        ASSERT_TRUE(outcome.failed) << path;
        EXPECT_EQ(outcome.path, WorkingCopyPath());
        EXPECT_EQ(outcome.message, "Cannot write \"" + WorkingCopyPath() + "\": " + reason);
        ExpectNothingLost(path);
    }
}

TEST_F(DocumentMatrixTest, AFullDiskIsNamedAndKeepsTheWorkingCopy) {
    SmallDisk disk(program_, 256 * 1024);
    if (!disk.Available()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    ScanPrevious();
    ASSERT_TRUE(disk.FillLeaving(16 * 1024));
    std::string text;
    while (text.size() < 100'000) {
        text += " Words enough to fill a disk. Words enough to fill a disk.\n";
    }
    const std::string big = folder_.Write("big.txt", text);

    const ClickOutcome outcome = ClickDocument(big);
    ASSERT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.path, WorkingCopyPath());
    EXPECT_EQ(outcome.message,
              "Cannot write \"" + WorkingCopyPath() + "\": No space left on device");
    ExpectNothingLost("full disk");

    // Once there is room again, the same document scans: every LF became CR LF, and the
    // ten-blank tail is the last line.
    disk.Unfill();
    EXPECT_FALSE(ClickDocument(big).failed);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(std::filesystem::file_size(WorkingCopyPath()), text.size() + lines + 12);
}

} // namespace
