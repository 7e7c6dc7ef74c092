// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/RuntimeFolder.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Checks where the folder for a user's runtime files is put. perUserRuntimeFolder tries the
// session folder, then the user's cache folder, then a named folder in the shared temporary
// folder; runtimeFolderIn does that last step and tries numbered names when one is taken. A place
// is used only if others cannot interfere with it. The tests steer the choice through environment
// variables, which belong to the whole process, so ScopedEnv puts each one back. Rows that need a
// folder of another user run only as root.
constexpr uid_t Nobody = 65534;
// Room for a short socket name after the folder's path, so that the folders of these tests fit
// on any machine's name.
constexpr std::size_t Room = 8;

// Sets an environment variable for one scope (nullptr: unset).
class ScopedEnv {
public:
    // The old value is copied before the change, because setenv may invalidate what getenv
    // returned. setenv copies the new value too, so callers may pass the c_str() of a temporary.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A copy would restore the variable a second time, perhaps over a later setting.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// The umask can take bits from a new folder, so chmod sets the exact mode afterwards. A group of
// -1 leaves the group alone, and the default owner lets the call work without root.
std::string makeFolder(const std::string& path, mode_t mode, uid_t owner = ::geteuid()) {
    std::filesystem::create_directory(path);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    EXPECT_EQ(::chown(path.c_str(), owner, static_cast<gid_t>(-1)), 0);
    return path;
}

TEST(perUserRuntimeFolder, TakesTheSessionFolderOnlyWhenItIsPrivate) {
    TempFolder dir;
    const ScopedEnv tmp("TMPDIR", dir.path().c_str());
    // A refused session folder must lead here, so the cache folder is one that will do.
    const ScopedEnv cache("XDG_CACHE_HOME", makeFolder(dir.file("cache"), 0700).c_str());
    struct Case {
        std::string xdg;
        bool used;
    };
    std::vector<Case> cases = {
        {makeFolder(dir.file("private"), 0700), true},
        {makeFolder(dir.file("private-slash"), 0700) + "/", true},
        {makeFolder(dir.file("open"), 0755), false},
        {makeFolder(dir.file("group"), 0770), false},
        {dir.file("missing"), false},
    };
    std::filesystem::create_directory_symlink(dir.file("private"), dir.file("link"));
    // The link leads to a folder that is accepted under its own name, so only being a link rules
    // it out.
    cases.push_back({dir.file("link"), false});
    if (::geteuid() == 0) {
        cases.push_back({makeFolder(dir.file("others"), 0700, Nobody), false});
    }
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_RUNTIME_DIR", c.xdg.c_str());
        const std::string folder = perUserRuntimeFolder(Room);
        if (c.used) {
            // The result must come without a closing slash: "private-slash/" is expected back as
            // "private-slash". Adding one slash to both sides lets one comparison serve both
            // spellings.
            EXPECT_EQ(folder + "/", c.xdg.back() == '/' ? c.xdg : c.xdg + "/");
        } else {
            // rfind from position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(folder.rfind(dir.file("cache/proselyn-"), 0), 0u)
                << c.xdg << " gave " << folder;
            EXPECT_TRUE(isPrivateFolder(folder)) << folder;
        }
    }
}

// Without a session folder, a place in the user's own cache folder, which nobody else can
// take first; the shared temporary folder only when the cache folder will not do.
TEST(perUserRuntimeFolder, WithoutASessionFolderTakesAPlaceNoOtherUserCanTakeFirst) {
    TempFolder dir;
    const ScopedEnv xdg("XDG_RUNTIME_DIR", nullptr);
    const std::string tmp = makeFolder(dir.file("tmp"), 01777);
    const ScopedEnv tmpEnv("TMPDIR", tmp.c_str());
    const std::string user = ::getpwuid(::geteuid())->pw_name;

    // Another local user holds every name in the shared folder.
    makeFolder(tmp + "/runtime-" + user, 0755);
    // With the plain name above, these are all 17 names runtimeFolderIn tries. Mode 0755 makes
    // each unfit, so a result can come only from the cache folder.
    for (int i = 1; i <= 16; ++i) {
        makeFolder(tmp + "/runtime-" + user + "-" + std::to_string(i), 0755);
    }
    const std::string cache = makeFolder(dir.file("cache"), 0700);
    {
        const ScopedEnv cacheEnv("XDG_CACHE_HOME", cache.c_str());
        const std::string folder = perUserRuntimeFolder(Room);
        EXPECT_EQ(folder.rfind(cache + "/proselyn-", 0), 0u) << folder;
        EXPECT_TRUE(isPrivateFolder(folder));
        EXPECT_EQ(perUserRuntimeFolder(Room), folder) << "every start finds the same folder";
    }
    // The home folder's cache when no cache folder is set; made when missing.
    {
        const ScopedEnv cacheEnv("XDG_CACHE_HOME", nullptr);
        // Mode 0755 is good enough for the home folder: others may look into it but cannot create
        // names there.
        const ScopedEnv home("HOME", makeFolder(dir.file("home"), 0755).c_str());
        const std::string folder = perUserRuntimeFolder(Room);
        EXPECT_EQ(folder.rfind(dir.file("home/.cache/proselyn-"), 0), 0u) << folder;
        EXPECT_TRUE(isPrivateFolder(folder));
    }
}

TEST(perUserRuntimeFolder, ACacheFolderOthersCouldChangeOrTooLongForASocketIsPassedOver) {
    TempFolder dir;
    const ScopedEnv xdg("XDG_RUNTIME_DIR", nullptr);
    const ScopedEnv tmp("TMPDIR", makeFolder(dir.file("tmp"), 01777).c_str());
    struct Case {
        const char* what;
        std::string cache;
    };
    // The 80-character name is private and would do but for its length: a Unix socket address on
    // Linux holds 108 bytes, and the path around that name plus Room takes up the rest. The
    // relative path would depend on the working directory.
    std::vector<Case> cases = {
        {"writable by all", makeFolder(dir.file("open"), 0777)},
        {"writable by the group", makeFolder(dir.file("group"), 0770)},
        {"no socket fits", makeFolder(dir.file(std::string(80, 'c')), 0700)},
        {"cannot be made", dir.file("missing/cache")},
        {"relative", "cache"},
    };
    if (::geteuid() == 0) {
        cases.push_back({"another user's", makeFolder(dir.file("others"), 0700, Nobody)});
    }
    for (const Case& c : cases) {
        const ScopedEnv cache("XDG_CACHE_HOME", c.cache.c_str());
        // Keeps the real home folder out of the test, so the temporary folder is the only place
        // left.
        const ScopedEnv home("HOME", "/nonexistent-home");
        const std::string folder = perUserRuntimeFolder(Room);
        EXPECT_EQ(folder.rfind(dir.file("tmp/runtime-"), 0), 0u) << c.what << " gave " << folder;
        EXPECT_TRUE(isPrivateFolder(folder)) << c.what;
    }
}

TEST(RuntimeFolderIn, MakesAPrivateFolderAndFindsItAgain) {
    TempFolder dir;
    // A folder made with 0700 under this umask would get 0500, so the mode has to be set again
    // after creation. The old mask returns before the checks.
    const mode_t oldMask = ::umask(0277); // even a umask that would take the owner's bits
    const std::string folder = runtimeFolderIn(dir.path() + "/", "ann");
    ::umask(oldMask);
    EXPECT_EQ(folder, dir.file("runtime-ann"));
    EXPECT_TRUE(isPrivateFolder(folder));
    EXPECT_EQ(runtimeFolderIn(dir.path(), "ann"), folder);
}

TEST(RuntimeFolderIn, ASquattedNameIsPassedOverAndTheSameOtherOneFoundLater) {
    TempFolder dir;
    struct Squat {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    std::vector<Squat> squats = {
        {"wide mode", [](const std::string& p) { makeFolder(p, 0755); }},
        {"a file", [](const std::string& p) { ::close(::creat(p.c_str(), 0600)); }},
        {"a link to a private folder",
         [&](const std::string& p) {
             // The target is private and the user's own, so the link alone must cause the refusal.
             std::filesystem::create_directory_symlink(makeFolder(p + "-target", 0700), p);
         }},
    };
    if (::geteuid() == 0) {
        squats.push_back(
            {"another user's folder", [](const std::string& p) { makeFolder(p, 0700, Nobody); }});
    }
    int n = 0;
    for (const Squat& squat : squats) {
        // A fresh user name for each row keeps an earlier row's "-1" folder out of the next
        // search.
        const std::string user = "u" + std::to_string(n++);
        const std::string taken = dir.file("runtime-" + user);
        squat.make(taken);
        const std::string folder = runtimeFolderIn(dir.path(), user);
        EXPECT_EQ(folder, taken + "-1") << squat.what;
        EXPECT_TRUE(isPrivateFolder(folder)) << squat.what;
        // The second call must recognise the "-1" folder as its own and not move on to "-2".
        EXPECT_EQ(runtimeFolderIn(dir.path(), user), folder) << squat.what;
    }
}

TEST(RuntimeFolderIn, GivesUpWithAReasonWhenEveryNameIsTaken) {
    TempFolder dir;
    makeFolder(dir.file("runtime-bob"), 0755);
    for (int i = 1; i <= 16; ++i) {
        makeFolder(dir.file("runtime-bob-" + std::to_string(i)), 0755);
    }
    EXPECT_THROW(runtimeFolderIn(dir.path(), "bob"), std::system_error);
}

} // namespace
