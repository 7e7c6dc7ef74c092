// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/DocumentLimits.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include <string>

namespace {

using platform::Lines;

// Checks reading, from raw bytes up to decoded lines, and the path queries and deletion beside it.
// readFileBytes returns a file unchanged, readLines splits the bytes without decoding, and
// readDocumentLines also detects the encoding and gives UTF-8. Failures arrive as FileError, whose
// exact text is compared, so a change of wording breaks these tests. Inputs are stored fixtures or
// files made in a temporary folder.
struct DocumentCase {
    const char* fixture;
    Lines lines;
};

TEST(readDocumentLines, DecodesAndCutsEachKindOfFile) {
    const DocumentCase cases[] = {
        {"lf-only.txt", {"one", "two", "", "four"}},
        {"cr-only.txt", {"one", "two", "", "four"}},
        {"nul-middle.txt", {"kept line", "half"}},
        {"nul-first.txt", {}},
        {"utf8-bom.txt", {"caf\u00E9 \u2013 na\u00EFve"}},
        {"utf8-no-bom.txt", {"caf\u00E9 \u201Cquoted\u201D \u20AC5 \u03B1"}},
        {"utf16le-bom.txt", {"\u00C7a va", "bien \u2014 oui \u03B1 \U0001F600"}},
        {"utf16be-bom.txt", {"\u00C7a va", "bien \u2014 oui \u03B1 \U0001F600"}},
        {"cp1252.txt", {"caf\u00E9 \u201Cok\u201D \u20AC9"}},
        {"invalid-utf8.txt", {"ok \u00C3( end"}}, // not UTF-8: Windows-1252
        {"binary-junk.bin", {"\u2030PNG", "\x1A"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::readDocumentLines(fixturePath(c.fixture)), c.lines) << c.fixture;
    }
}

TEST(readLines, TakesBytesAsTheyStandWithoutDetection) {
    // The working copy and settings are Windows-1252 already: UTF-8 must not be decoded.
    EXPECT_EQ(platform::readLines(fixturePath("utf8-bom.txt")),
              Lines{"\xEF\xBB\xBF"
                    "caf\xC3\xA9 \xE2\x80\x93 na\xC3\xAFve"});
    // Splitting at a lone CR and stopping at a NUL hold here too; only the decoding is left out.
    EXPECT_EQ(platform::readLines(fixturePath("cr-only.txt")), (Lines{"one", "two", "", "four"}));
    EXPECT_EQ(platform::readLines(fixturePath("nul-first.txt")), Lines{});
}

TEST(readFileBytes, ReadsEveryByte) {
    TempFolder dir;
    std::string all;
    // 300 rounds of 256 values make 76800 bytes. NUL, CR and LF are among them, so any cut or
    // line-end conversion at this level would show.
    for (int round = 0; round < 300; ++round) { // larger than one read buffer
        for (int b = 0; b < 256; ++b) {
            all += static_cast<char>(b);
        }
    }
    writeRaw(dir.file("all.bin"), all);
    EXPECT_EQ(platform::readFileBytes(dir.file("all.bin")), all);
    writeRaw(dir.file("empty.txt"), "");
    EXPECT_EQ(platform::readFileBytes(dir.file("empty.txt")), "");
}

// The message a failed read gives, or "" when it did not fail.
std::string readError(const std::string& path) {
    try {
        platform::readFileBytes(path);
    } catch (const platform::FileError& e) {
        // The path is also carried apart from the message, exactly as the caller gave it.
        EXPECT_EQ(e.path(), path);
        return e.what();
    }
    return "";
}

TEST(readFileBytes, RefusesWhatIsNotAReadableRegularFile) {
    TempFolder dir;
    writeRaw(dir.file("plain.txt"), "text");
    ASSERT_EQ(::mkfifo(dir.file("pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.txt"));

    const std::string missing = dir.file("missing.txt");
    EXPECT_EQ(readError(missing), "Cannot open \"" + missing + "\": No such file or directory");
    const std::string folder = dir.file("folder.txt");
    // A folder can be opened for reading on Linux, so the refusal comes after the open and says
    // "read", unlike the missing file above.
    EXPECT_EQ(readError(folder), "Cannot read \"" + folder + "\": Is a directory");
    // Nobody writes to the pipe: a blocking open or read would hang here.
    const std::string pipe = dir.file("pipe.txt");
    EXPECT_EQ(readError(pipe), "Cannot read \"" + pipe + "\": not a regular file");
    const std::string throughFile = dir.file("plain.txt") + "/inner.txt";
    EXPECT_EQ(readError(throughFile), "Cannot open \"" + throughFile + "\": Not a directory");

    // The line readers must pass the same error on, not turn it into an empty list.
    EXPECT_THROW(platform::readLines(pipe), platform::FileError);
    EXPECT_THROW(platform::readDocumentLines(folder), platform::FileError);
}

// A sparse file: its size without its blocks on the disk.
void makeSparse(const std::string& path, std::int64_t size) {
    // truncate needs an existing file; it then grows the empty one with zero bytes.
    writeRaw(path, "");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0) << path;
}

TEST(readFileBytes, RefusesAFileAboveTheDocumentLimitNamingBothSizes) {
    TempFolder dir;
    const std::string big = dir.file("big.txt");
    // The limit is 67108864 bytes, so this file of 67108865 is the smallest that must be refused.
    makeSparse(big, platform::MaxDocumentFileBytes + 1);
    EXPECT_EQ(readError(big), "Cannot read \"" + big +
                                  "\": the file holds 67108865 bytes, more "
                                  "than the 67108864 bytes a document may have");
    EXPECT_THROW(platform::readDocumentLines(big), platform::FileError);
    // 4 GiB: far past any 32-bit count, and far past what the test machine would allocate.
    const std::string huge = dir.file("huge.txt");
    // The 64-bit operand keeps the shift from overflowing an int. 4 << 30 is 4294967296, which cut
    // to 32 bits would be 0 and pass as an empty file.
    makeSparse(huge, std::int64_t{4} << 30);
    EXPECT_NE(readError(huge).find("4294967296 bytes"), std::string::npos);

    // Exactly at the limit is still a document (all NUL bytes here, so it has no lines).
    const std::string atLimit = dir.file("at-limit.txt");
    makeSparse(atLimit, platform::MaxDocumentFileBytes);
    EXPECT_EQ(platform::readFileBytes(atLimit).size(),
              static_cast<std::size_t>(platform::MaxDocumentFileBytes));
    // The working copy of a document of lone LFs may be twice as long and must read back.
    EXPECT_EQ(platform::readLines(big), platform::Lines{});
}

TEST(PathQueries, TellFilesFoldersAndNothingApart) {
    TempFolder dir;
    writeRaw(dir.file("a.txt"), "x");
    std::filesystem::create_directory(dir.file("sub"));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);

    struct Case {
        std::string path;
        bool file, folder, any;
    };
    // The answers are not opposites of each other: a pipe exists but is neither file nor folder. A
    // path that goes through a plain file fails with "Not a directory" rather than "No such file",
    // and must still count as absent.
    const Case cases[] = {
        {dir.file("a.txt"), true, false, true},     {dir.file("sub"), false, true, true},
        {dir.file("pipe"), false, false, true},     {dir.file("none"), false, false, false},
        {dir.file("a.txt/x"), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::fileExists(c.path), c.file) << c.path;
        EXPECT_EQ(platform::directoryExists(c.path), c.folder) << c.path;
        EXPECT_EQ(platform::pathExists(c.path), c.any) << c.path;
    }
}

TEST(deleteFile, RemovesAFileAndAcceptsAMissingOne) {
    TempFolder dir;
    writeRaw(dir.file("a.txt"), "x");
    platform::deleteFile(dir.file("a.txt"));
    EXPECT_FALSE(platform::pathExists(dir.file("a.txt")));
    // Deleting is about the end state, so a file already gone is a success.
    EXPECT_NO_THROW(platform::deleteFile(dir.file("a.txt")));

    std::filesystem::create_directory(dir.file("sub"));
    // The folder is empty, so a general remove call would take it away; deleteFile has to refuse
    // it for its kind.
    EXPECT_THROW(platform::deleteFile(dir.file("sub")), platform::FileError);
    EXPECT_TRUE(platform::directoryExists(dir.file("sub")));
}

} // namespace
