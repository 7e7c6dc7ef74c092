// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/FileError.h"
#include "system/TemporaryFiles.h"
#include "system/TextFile.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

// Checks that writing replaces a file as a whole or leaves it as it was. The text goes to a
// temporary file beside the target, which then takes the target's name; a failure must remove the
// temporary and keep the old contents. A killed write can still leave one behind, so the clean-up
// recognises such files by name and kind. Many tests therefore compare the complete list of names
// in the folder, not only the file written.
std::set<std::string> entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string writeError(const std::string& path, std::string_view text) {
    try {
        platform::writeText(path, text);
    } catch (const platform::FileError& e) {
        // The error must name the file the caller asked for, not the temporary one.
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
    // CR, LF and CR LF each end one line, and a last line that already has its ending gets no
    // second one. A NUL drops the rest of the text, but the line it cuts is still closed:
    // "half\0dropped" becomes "half\r\n". That row needs the s suffix, as a plain literal would
    // stop at the NUL. Bytes above 7F pass unchanged.
    const Case cases[] = {
        {"", ""},
        {"one", "one\r\n"},
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"ends\r\n", "ends\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"kept\r\nhalf\0dropped\r\n"s, "kept\r\nhalf\r\n"},
        {"\xE9t\xE9\t\x97", "\xE9t\xE9\t\x97\r\n"},
    };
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
    // An empty list makes an empty file, while an empty string in the list above makes an empty
    // line.
    platform::writeLines(dir.file("out.ini"), {});
    EXPECT_EQ(readRaw(dir.file("out.ini")), "");
}

TEST(writeText, ReplacesAnExistingFileAndKeepsItsMode) {
    TempFolder dir;
    const std::string path = dir.file("settings.ini");
    // The old text is longer, so writing over it without shortening the file would leave a tail.
    writeRaw(path, "old contents that are longer than the new ones\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    platform::writeText(path, "new");
    EXPECT_EQ(readRaw(path), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"settings.ini"});
}

TEST(writeText, ReplacesASymbolicLinkAndNeverTheFileBehindIt) {
    TempFolder dir;
    writeRaw(dir.file("victim.txt"), "someone else's file");
    ASSERT_EQ(::chmod(dir.file("victim.txt").c_str(), 0640), 0);
    // Link targets are relative to the link's own folder. One link leads to a real file and the
    // other to nothing; writing through them would change the first target or create the second.
    std::filesystem::create_symlink("victim.txt", dir.file("rawdoc.txt"));
    std::filesystem::create_symlink("nowhere.txt", dir.file("Proselyn.ini"));

    platform::writeText(dir.file("rawdoc.txt"), "document text", platform::WriteMode::Scratch);
    platform::writeLines(dir.file("Proselyn.ini"), {"[Settings]"});

    EXPECT_EQ(readRaw(dir.file("victim.txt")), "someone else's file");
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere.txt")));
    for (const char* name : {"rawdoc.txt", "Proselyn.ini"}) {
        // symlink_status looks at the name itself; a plain status call would follow a link and
        // report its target.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(name))))
            << name;
    }
    EXPECT_EQ(readRaw(dir.file("rawdoc.txt")), "document text\r\n");
    EXPECT_EQ(entries(dir.path()),
              (std::set<std::string>{"Proselyn.ini", "rawdoc.txt", "victim.txt"}));
}

// Sets the process's umask for one scope.
class Umask {
public:
    // umask returns the mask it replaces, so one call both sets and saves. The mask belongs to the
    // whole process, so the scope should stay short.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;
    ~Umask() { ::umask(saved_); }

private:
    mode_t saved_;
};

mode_t modeOf(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a link left in place would show its own mode.
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(writeText, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirMode) {
    TempFolder dir;
    // A new file gets 0666 without the bits of the mask: 022 gives 0644 and 077 gives 0600. A
    // temporary made with 0600 must therefore be widened before it takes its final name.
    const std::pair<mode_t, mode_t> cases[] = {{077, 0600}, {022, 0644}, {002, 0664}, {0, 0666}};
    for (const auto& [mask, mode] : cases) {
        const std::string path = dir.file("new-" + std::to_string(mask) + ".txt");
        {
            const Umask scoped(mask);
            platform::writeText(path, "text", platform::WriteMode::Scratch);
        }
        EXPECT_EQ(modeOf(path), mode) << "umask " << mask;
    }
    // A replaced file keeps its mode under any umask, a looser one too.
    const std::string kept = dir.file("kept.ini");
    writeRaw(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0664), 0);
    {
        // This mask would cut 0664 down to 0600 if the old mode were only passed to a creating
        // call.
        const Umask scoped(077);
        platform::writeLines(kept, {"new"});
    }
    EXPECT_EQ(modeOf(kept), 0664u);
}

TEST(writeText, FailsNamingTheTargetAndLeavesNothingBehind) {
    TempFolder dir;
    writeRaw(dir.file("plain.txt"), "plain");
    std::filesystem::create_directory(dir.file("taken"));
    writeRaw(dir.file("taken/inside.txt"), "inside");

    const std::string noFolder = dir.file("missing/out.txt");
    EXPECT_EQ(writeError(noFolder, "x"),
              "Cannot write \"" + noFolder + "\": No such file or directory");
    const std::string folderIsFile = dir.file("plain.txt/out.txt");
    EXPECT_EQ(writeError(folderIsFile, "x"),
              "Cannot write \"" + folderIsFile + "\": Not a directory");
    // The temporary is written, then cannot take a folder's place.
    const std::string aFolder = dir.file("taken");
    // Renaming a file onto a folder fails with "Is a directory", so this error arises at the last
    // step, when the temporary already exists. The listing below shows that it was removed.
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
    // The limit is lifted before the old signal action returns, so no write can meet the low limit
    // with the default action, which ends the process.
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
    const std::string big(100000, 'w');
    std::string error;
    {
        FileSizeLimit limit(4096);
        // The limit holds for every file this process writes, a test report included, so the
        // checks wait until the scope has ended. The text of 100000 bytes passes 4096 well before
        // its end.
        error = writeError(path, big);
    }
    EXPECT_EQ(error, "Cannot write \"" + path + "\": File too large");
    EXPECT_EQ(readRaw(path), "previous document\r\n");
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"rawdoc.txt"});
}

TEST(TemporaryFiles, OnlyOurOwnNamesFitThePattern) {
    // A name fits when it is a dot, the target's name, a dot and exactly six letters or digits.
    // Five or seven characters, a "-", a missing first dot or another target's name each rule it
    // out.
    const std::pair<const char*, bool> cases[] = {
        {".rawdoc.txt.a1B2c3", true},   {".rawdoc.txt.XXXXXX", true},
        {".rawdoc.txt.a1B2c", false},   {".rawdoc.txt.a1B2c3d", false},
        {".rawdoc.txt.a1B2-3", false},  {"rawdoc.txt.a1B2c3", false},
        {".rawdoc.txtXa1B2c3", false},  {".other.txt.a1B2c3", false},
        {"..rawdoc.txt.a1B2c3", false}, {".rawdoc.txt.", false},
    };
    for (const auto& [entry, ours] : cases) {
        EXPECT_EQ(platform::isTemporaryNameFor(entry, "rawdoc.txt"), ours) << entry;
    }
}

TEST(TemporaryFiles, StaleOnesOfOursGoAndNothingElse) {
    TempFolder dir;
    TempFolder elsewhere;
    const std::vector<std::string> ours = {"rawdoc.txt", "Proselyn.ini"};
    for (const char* name : {".rawdoc.txt.Ab12Cd", ".Proselyn.ini.zzzzzz", ".rawdoc.txt.000000"}) {
        writeRaw(dir.file(name), "left by a killed write");
    }
    // Each hidden name here misses by one thing. Two are a character too short or too long, and
    // one belongs to a file not in the list. "link01" and "dir001" fit the pattern, so only being
    // a link and a folder spares them.
    const std::set<std::string> kept = {"rawdoc.txt",
                                        ".rawdoc.txt.Ab12C",
                                        ".rawdoc.txt.Ab12Cde",
                                        ".notes.txt.Ab12Cd",
                                        ".rawdoc.txt.link01",
                                        ".Proselyn.ini.dir001",
                                        "sub"};
    writeRaw(dir.file("rawdoc.txt"), "the working copy");
    writeRaw(dir.file(".rawdoc.txt.Ab12C"), "x");
    writeRaw(dir.file(".rawdoc.txt.Ab12Cde"), "x");
    writeRaw(dir.file(".notes.txt.Ab12Cd"), "x");
    writeRaw(elsewhere.file("target"), "the link's file");
    std::filesystem::create_symlink(elsewhere.file("target"), dir.file(".rawdoc.txt.link01"));
    std::filesystem::create_directory(dir.file(".Proselyn.ini.dir001"));
    std::filesystem::create_directory(dir.file("sub"));
    // The name and kind fit, so this file survives only if the clean-up stays out of subfolders.
    writeRaw(dir.file("sub/.rawdoc.txt.Ab12Cd"), "below the folder");
    // A link to the folder is not followed either.
    std::filesystem::create_directory_symlink(dir.path(), elsewhere.file("link-to-folder"));
    // This runs while the stale files are still there: following the link would remove them, and
    // both this count and the next would be wrong.
    EXPECT_EQ(platform::removeStaleTemporaryFiles(elsewhere.file("link-to-folder"), ours), 0);

    EXPECT_EQ(platform::removeStaleTemporaryFiles(dir.path(), ours), 3);
    EXPECT_EQ(entries(dir.path()), kept);
    EXPECT_EQ(readRaw(elsewhere.file("target")), "the link's file");
    EXPECT_EQ(entries(dir.file("sub")), std::set<std::string>{".rawdoc.txt.Ab12Cd"});
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(platform::removeStaleTemporaryFiles(dir.file("missing"), ours), 0);
}

TEST(TemporaryFiles, TheAtomicWriteMakesNamesTheCleanUpKnows) {
    // Watch the folder for the names the writes create on their way.
    TempFolder dir;
    // Without IN_NONBLOCK the read loop below would hang once the events run out; with it, read
    // returns -1 and the loop ends.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch must be in place before the writes. It reports created names only; a rename into
    // place is a different event, so the final names do not appear.
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_CREATE), 0);
    platform::writeText(dir.file("rawdoc.txt"), "a", platform::WriteMode::Scratch);
    platform::writeLines(dir.file("Proselyn.ini"), {"b"});
    std::vector<std::string> created;
    // The buffer is read as inotify_event records, so it needs their alignment.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            created.emplace_back(event->len > 0 ? event->name : "");
            // Records vary in length: len counts the name with its padding NULs, and stepping by
            // the struct's size alone would land inside the name.
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    // One name for each write, in the order of the writes, which the two indexes below rely on.
    ASSERT_EQ(created.size(), 2u);
    EXPECT_TRUE(platform::isTemporaryNameFor(created[0], "rawdoc.txt")) << created[0];
    EXPECT_TRUE(platform::isTemporaryNameFor(created[1], "Proselyn.ini")) << created[1];
}

} // namespace
