// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Checks the three ways to build a file error. Path and reason stay readable on their own, while
// what() joins them: "Cannot", the action and the quoted path when an action is given, otherwise
// the path first.
TEST(FileError, NamesTheFileAndTheReason) {
    const auto e = platform::FileError::fromErrno("open", "/x/a.txt", ENOENT);
    EXPECT_STREQ(e.what(), "Cannot open \"/x/a.txt\": No such file or directory");
    EXPECT_EQ(e.path(), "/x/a.txt");
    EXPECT_EQ(e.reason(), "No such file or directory");

    const platform::FileError plain("/x/b.txt", "not a regular file");
    EXPECT_STREQ(plain.what(), "\"/x/b.txt\": not a regular file");
    EXPECT_EQ(plain.reason(), "not a regular file");

    const platform::FileError withAction("write", "/x/c.txt", "No space left on device");
    EXPECT_STREQ(withAction.what(), "Cannot write \"/x/c.txt\": No space left on device");
}

} // namespace
