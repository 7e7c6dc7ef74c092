/*
 * Checks that the platform writers put CRLF line ends on disk and that a failed write neither
 * harms the previous file nor leaves another one behind. Results are read back raw, so the
 * comparison is by bytes. Failures are provoked with bad paths, a folder in the target's place and
 * a lowered file-size limit, and a helper turns the exception into its message. Folder listings
 * afterwards show whether a temporary file was left over.
 */
#include "platform/core/FileError.h"
#include "platform/core/TextFile.h"

#include "../support/TempFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace std::string_literals;

// Lists bare names, without descending into subfolders. The set gives a fixed order, since
// directory_iterator promises none.
std::set<std::string> entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Gives the message of the failed write, or "" when the write succeeds, and checks on the way that
// the exception carries the path the caller passed.
std::string writeError(const std::string& path, std::string_view text) {
    try {
        platform::writeText(path, text);
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.path(), path);
        return e.what();
    }
    return "";
}

TEST(writeText, PutsCrLfAfterEveryLineOnDisk) {
    TempFolder dir;
    struct Case {
        std::string text;
        std::string bytes;
    };
    // In the third row LF, CR and CRLF each end one line, so four lines come out, the last with an
    // added CRLF. Text that already ends in CRLF gains nothing. The s suffix keeps the NUL inside
    // the string; what follows the NUL is not written.
    const Case cases[] = {
        {"", ""},
        {"one", "one\r\n"},
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"ends\r\n", "ends\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"kept\r\nhalf\0dropped\r\n"s, "kept\r\nhalf\r\n"},
        {"\xE9t\xE9\t\x97", "\xE9t\xE9\t\x97\r\n"},
    };
    // All rows reuse one file, so the 6 bytes of the fourth row must also fully replace the 12
    // bytes of the third.
    for (const auto& c : cases) {
        platform::writeText(dir.file("out.txt"), c.text);
        EXPECT_EQ(readRaw(dir.file("out.txt")), c.bytes) << "text: " << c.text;
    }
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"out.txt"});
}

TEST(writeLines, WritesEachLineFollowedByCrLf) {
    TempFolder dir;
    platform::writeLines(dir.file("out.ini"), {"IsLBSentence=True", "", "OpenDir=/home/x"});
    EXPECT_EQ(readRaw(dir.file("out.ini")), "IsLBSentence=True\r\n\r\nOpenDir=/home/x\r\n");
    // No lines means an empty file, and the earlier contents must go.
    platform::writeLines(dir.file("out.ini"), {});
    EXPECT_EQ(readRaw(dir.file("out.ini")), "");
}

TEST(writeText, ReplacesAnExistingFileAndKeepsItsMode) {
    TempFolder dir;
    const std::string path = dir.file("settings.ini");
    // The old text is longer than the new, so a leftover tail would show up.
    writeRaw(path, "old contents that are longer than the new ones\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    platform::writeText(path, "new");
    EXPECT_EQ(readRaw(path), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file-type bits and keeps the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"settings.ini"});
}

TEST(writeText, WritesThroughASymbolicLink) {
    TempFolder dir;
    writeRaw(dir.file("real.txt"), "old");
    // The link target is relative and is resolved from the link's own folder. Replacing the link
    // itself would leave real.txt with "old".
    std::filesystem::create_symlink("real.txt", dir.file("link.txt"));
    platform::writeText(dir.file("link.txt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(readRaw(dir.file("real.txt")), "new\r\n");
}

TEST(writeText, FailsNamingTheTargetAndLeavesNothingBehind) {
    TempFolder dir;
    writeRaw(dir.file("plain.txt"), "plain");
    std::filesystem::create_directory(dir.file("taken"));
    // The file inside lets the test see that the refused write left the folder's contents alone.
    writeRaw(dir.file("taken/inside.txt"), "inside");

    const std::string noFolder = dir.file("missing/out.txt");
    EXPECT_EQ(writeError(noFolder, "x"),
              "Cannot write \"" + noFolder + "\": No such file or directory");
    const std::string folderIsFile = dir.file("plain.txt/out.txt");
    EXPECT_EQ(writeError(folderIsFile, "x"),
              "Cannot write \"" + folderIsFile + "\": Not a directory");
    // The temporary is written, then cannot take a folder's place.
    const std::string aFolder = dir.file("taken");
    EXPECT_EQ(writeError(aFolder, "x"), "Cannot write \"" + aFolder + "\": Is a directory");

    EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"plain.txt", "taken"}));
    EXPECT_EQ(entries(dir.file("taken")), std::set<std::string>{"inside.txt"});
    EXPECT_EQ(readRaw(dir.file("plain.txt")), "plain");
}

// Lowers the file-size limit for the test process, so a write fails part-way even as root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // report EFBIG instead of killing us
        rlimit lower = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    // The limit goes back first, so SIGXFSZ stays ignored for as long as the low limit is in
    // force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(writeText, AFailedWriteKeepsTheOldFile) {
    TempFolder dir;
    const std::string path = dir.file("rawdoc.txt");
    writeRaw(path, "previous document\r\n");
    // 100,000 bytes against a limit of 4,096 make the write break off part-way rather than at the
    // start.
    const std::string big(100000, 'w');
    std::string error;
    {
        // The limit holds for the whole process, so this scope ends before the checks read files
        // and report results.
        FileSizeLimit limit(4096);
        error = writeError(path, big);
    }
    EXPECT_EQ(error, "Cannot write \"" + path + "\": File too large");
    EXPECT_EQ(readRaw(path), "previous document\r\n");
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"rawdoc.txt"});
}

} // namespace
