/*
 * Pins down what the platform readers return for files on disk and how they fail. Stored fixtures
 * drive the two line readers, one that detects the encoding and one that keeps the bytes as they
 * stand. Files, folders and pipes made in a temporary folder drive the byte reader, the path
 * queries and deletion. Expected read failures go through a helper that turns the exception into
 * its message, so a test can compare the whole text.
 */
#include "platform/core/FileError.h"
#include "platform/core/TextFile.h"

#include "TempFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using platform::Lines;

// The expected lines are Windows-1252 bytes whatever the fixture's own encoding, so \xE9 is an e
// with acute accent and \x80 the euro sign.
struct DocumentCase {
    const char* fixture;
    Lines lines;
};

// LF and CR files must give the same four lines, with the empty third line kept. A file that
// yields nothing gives an empty list, not a list with one empty line.
TEST(ReadDocumentLines, DecodesAndCutsEachKindOfFile) {
    // Some literals are split in two because a hex escape swallows every hex digit after it:
    // "\x80" followed directly by 5 would be read as the single escape \x805.
    const DocumentCase cases[] = {
        {"lf-only.txt", {"one", "two", "", "four"}},
        {"cr-only.txt", {"one", "two", "", "four"}},
        {"nul-middle.txt", {"kept line", "half"}},
        {"nul-first.txt", {}},
        {"utf8-bom.txt", {"caf\xE9 \x96 na\xEFve"}},
        {"utf8-no-bom.txt",
         {"caf\xE9 \x93quoted\x94 \x80"
          "5 ?"}},
        {"utf16le-bom.txt",
         {"\xC7"
          "a va",
          "bien \x97 oui ? ?"}},
        {"utf16be-bom.txt",
         {"\xC7"
          "a va",
          "bien \x97 oui ? ?"}},
        {"cp1252.txt",
         {"caf\xE9 \x93ok\x94 \x80"
          "9"}},
        {"invalid-utf8.txt", {"ok \xC3( end"}},
        {"binary-junk.bin", {"\x89PNG", "\x1A"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ReadDocumentLines(FixturePath(c.fixture)), c.lines) << c.fixture;
    }
}

// The BOM fixture that decodes to \xE9 in the test above must come back here with its three BOM
// bytes and the two-byte \xC3\xA9 intact.
TEST(ReadLines, TakesBytesAsTheyStandWithoutDetection) {
    // The working copy and settings are Windows-1252 already: UTF-8 must not be decoded.
    EXPECT_EQ(platform::ReadLines(FixturePath("utf8-bom.txt")),
              Lines{"\xEF\xBB\xBF"
                    "caf\xC3\xA9 \xE2\x80\x93 na\xC3\xAFve"});
    // Cutting into lines is still done: a lone CR ends a line here too.
    EXPECT_EQ(platform::ReadLines(FixturePath("cr-only.txt")), (Lines{"one", "two", "", "four"}));
    EXPECT_EQ(platform::ReadLines(FixturePath("nul-first.txt")), Lines{});
}

// The data covers all 256 byte values, among them NUL, CR and LF, so stopping early or translating
// line ends would change the result.
TEST(ReadFileBytes, ReadsEveryByte) {
    TempFolder dir;
    std::string all;
    // 300 rounds of 256 bytes make 76,800 bytes.
    for (int round = 0; round < 300; ++round) { // larger than one read buffer
        for (int b = 0; b < 256; ++b) {
            all += static_cast<char>(b);
        }
    }
    WriteRaw(dir.file("all.bin"), all);
    EXPECT_EQ(platform::ReadFileBytes(dir.file("all.bin")), all);
    // An empty file is a successful read with an empty result, not an error.
    WriteRaw(dir.file("empty.txt"), "");
    EXPECT_EQ(platform::ReadFileBytes(dir.file("empty.txt")), "");
}

// The message a failed read gives, or "" when it did not fail.
std::string ReadError(const std::string& path) {
    try {
        platform::ReadFileBytes(path);
    } catch (const platform::FileError& e) {
        // This is an EXPECT because ASSERT macros return without a value and so cannot be used in
        // a function that returns a string.
        EXPECT_EQ(e.path(), path);
        return e.what();
    }
    return "";
}

// The first word of the message tells the cases apart: a path that leads nowhere gives "Cannot
// open", while a folder or pipe, which does exist, gives "Cannot read".
TEST(ReadFileBytes, RefusesWhatIsNotAReadableRegularFile) {
    TempFolder dir;
    WriteRaw(dir.file("plain.txt"), "text");
    ASSERT_EQ(::mkfifo(dir.file("pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.txt"));

    const std::string missing = dir.file("missing.txt");
    EXPECT_EQ(ReadError(missing), "Cannot open \"" + missing + "\": No such file or directory");
    const std::string folder = dir.file("folder.txt");
    EXPECT_EQ(ReadError(folder), "Cannot read \"" + folder + "\": Is a directory");
    // Nobody writes to the pipe: a blocking open or read would hang here.
    const std::string pipe = dir.file("pipe.txt");
    EXPECT_EQ(ReadError(pipe), "Cannot read \"" + pipe + "\": not a regular file");
    // A regular file used as a folder has its own system error, different from that of a missing
    // name.
    const std::string throughFile = dir.file("plain.txt") + "/inner.txt";
    EXPECT_EQ(ReadError(throughFile), "Cannot open \"" + throughFile + "\": Not a directory");

    // Both line readers must refuse such paths with the same exception type instead of returning
    // no lines.
    EXPECT_THROW(platform::ReadLines(pipe), platform::FileError);
    EXPECT_THROW(platform::ReadDocumentLines(folder), platform::FileError);
}

TEST(PathQueries, TellFilesFoldersAndNothingApart) {
    TempFolder dir;
    WriteRaw(dir.file("a.txt"), "x");
    std::filesystem::create_directory(dir.file("sub"));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);

    // The three flags are the expected answers of FileExists, DirectoryExists and PathExists. The
    // pipe sets only the last: it exists but is neither a regular file nor a folder. A path below
    // a regular file counts as absent.
    struct Case {
        std::string path;
        bool file, folder, any;
    };
    const Case cases[] = {
        {dir.file("a.txt"), true, false, true},     {dir.file("sub"), false, true, true},
        {dir.file("pipe"), false, false, true},     {dir.file("none"), false, false, false},
        {dir.file("a.txt/x"), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FileExists(c.path), c.file) << c.path;
        EXPECT_EQ(platform::DirectoryExists(c.path), c.folder) << c.path;
        EXPECT_EQ(platform::PathExists(c.path), c.any) << c.path;
    }
}

TEST(DeleteFile, RemovesAFileAndAcceptsAMissingOne) {
    TempFolder dir;
    WriteRaw(dir.file("a.txt"), "x");
    platform::DeleteFile(dir.file("a.txt"));
    EXPECT_FALSE(platform::PathExists(dir.file("a.txt")));
    // The file is already gone, so this second call checks that deleting can be repeated.
    EXPECT_NO_THROW(platform::DeleteFile(dir.file("a.txt")));

    // Even an empty folder must be refused and still be there afterwards.
    std::filesystem::create_directory(dir.file("sub"));
    EXPECT_THROW(platform::DeleteFile(dir.file("sub")), platform::FileError);
    EXPECT_TRUE(platform::DirectoryExists(dir.file("sub")));
}

} // namespace
