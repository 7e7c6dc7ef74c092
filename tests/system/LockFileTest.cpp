// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/LockFile.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <system_error>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using platform::LockFile;

namespace {

// Checks a lock on a file path by taking it several times within one process, so a lock that
// excluded only other processes would fail here. Acquire gives an empty result when the lock stays
// taken, but throws a system_error when the file itself is refused.
TEST(LockFile, OneHolderAtATimeAndOwnerOnlyFile) {
    TempFolder folder;
    const std::string path = folder.file("x.lock");

    auto first = LockFile::acquire(path, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isHeld());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_FALSE(LockFile::acquire(path, 0));
    EXPECT_FALSE(LockFile::acquire(path, 50));

    first->release();
    EXPECT_FALSE(first->isHeld());
    EXPECT_TRUE(LockFile::acquire(path, 0));
}

TEST(LockFile, AWaitingCallerGetsTheLockWhenTheHolderLetsGo) {
    TempFolder folder;
    const std::string path = folder.file("x.lock");
    auto holder = LockFile::acquire(path, 0);
    ASSERT_TRUE(holder);

    // The thread uses holder by reference, so it must be joined before the scope ends. The wait
    // limit of 10000 is far above the 200 ms delay, to leave slow machines room.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holder->release();
    });
    const auto waited = LockFile::acquire(path, 10000);
    releaser.join();
    EXPECT_TRUE(waited);
}

TEST(LockFile, MovingKeepsTheLock) {
    TempFolder folder;
    const std::string path = folder.file("x.lock");
    auto acquired = LockFile::acquire(path, 0);
    ASSERT_TRUE(acquired);
    LockFile moved = std::move(*acquired);
    EXPECT_FALSE(acquired->isHeld());
    EXPECT_TRUE(moved.isHeld());
    EXPECT_FALSE(LockFile::acquire(path, 0));
}

// Gives 0 when acquire does not throw, whether or not it got the lock.
int errorOf(const std::string& path) {
    try {
        LockFile::acquire(path, 0);
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        return e.code().value();
    }
    return 0;
}

TEST(LockFile, RefusesFilesItCannotTrust) {
    TempFolder folder;
    EXPECT_EQ(errorOf(folder.file("missing/x.lock")), ENOENT);

    // A link planted at the lock's name is not followed.
    const std::string link = folder.file("link.lock");
    ASSERT_EQ(::symlink(folder.file("target").c_str(), link.c_str()), 0);
    EXPECT_EQ(errorOf(link), ELOOP);
}

TEST(LockFile, RefusesAFileOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a file to another user";
    }
    TempFolder folder;
    const std::string path = folder.file("other.lock");
    // The result is dropped at once; only the file left on disk is needed for chown.
    LockFile::acquire(path, 0);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    // Root passes ordinary permission checks, so this refusal has to come from comparing owners.
    EXPECT_EQ(errorOf(path), EACCES);
}

} // namespace
