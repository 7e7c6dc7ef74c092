// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineArguments.h"
#include "app/SingleInstance.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// Checks how a command line becomes a hand-over, how a guard answers one, and what a guard reports
// when it cannot start. The guard tests call receiveHandOver and start directly in the test's own
// process, so no second copy is launched. The start test depends on environment variables, which
// scoped overrides change first and put back when the test ends.
TEST(handOverOf, ThePathArgumentAsItIsOrMadeAbsoluteWhenItNamesSomethingHere) {
    const std::string here = std::filesystem::current_path().string();
    const TempFolder folder;
    // Spelled relative to the current directory, the folder still exists, so the last case must
    // come back as the absolute folder.path(), while "not here.txt" names nothing and stays as
    // typed.
    const std::string local = std::filesystem::relative(folder.path(), here).string();
    struct Case {
        std::vector<std::string> args;
        std::string path;
    };
    // The program name and "-x" are passed over and the first remaining argument wins, so "b" is
    // ignored. Quotes, a trailing backslash and bytes that are not UTF-8 must survive unchanged.
    const Case cases[] = {
        {{"/usr/bin/proselyn"}, ""},
        {{"/usr/bin/proselyn", "-x"}, ""},
        {{"/usr/bin/proselyn", "-x", "/d/my \"odd\" notes.rtf", "b"}, "/d/my \"odd\" notes.rtf"},
        {{"/usr/bin/proselyn", "/d/R\xe9sum\xe9\\"}, "/d/R\xe9sum\xe9\\"},
        {{"/usr/bin/proselyn", "not here.txt"}, "not here.txt"},
        {{"/usr/bin/proselyn", local}, folder.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const platform::HandOver handOver = handOverOf(c.args);
        EXPECT_EQ(handOver.version, platform::HandOverVersion);
        EXPECT_EQ(handOver.path, c.path);
    }
}

TEST(SingleInstance, AHandOverOfThisVersionIsAnsweredOneAndSignalledWithItsPath) {
    SingleInstance guard;
    EXPECT_EQ(guard.receiveHandOver({platform::HandOverVersion, "/first"}), 1)
        << "answered without a listener";

    std::vector<std::string> seen;
    QObject::connect(&guard, &SingleInstance::handOverReceived,
                     [&](const std::string& path) { seen.push_back(path); });
    EXPECT_EQ(guard.receiveHandOver({platform::HandOverVersion, "/a b/\"c\"\xff"}), 1);
    EXPECT_EQ(guard.receiveHandOver({platform::HandOverVersion, ""}), 1);

    struct Refused {
        platform::HandOver handOver;
        const char* note;
    };
    // The explicit length 6 keeps the zero byte and the "b" after it; built from the literal
    // alone, the string would end at "/d/a".
    const Refused refused[] = {
        {{0, "\"/usr/bin/proselyn\" /d/a.txt"}, "of version 0, but this copy reads version 1"},
        {{2, "/d/a.txt"}, "of version 2, but this copy reads version 1"},
        {{platform::HandOverVersion, std::string("/d/a\0b", 6)}, "holds a zero byte"},
    };
    for (const Refused& r : refused) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(guard.receiveHandOver(r.handOver), 0);
        const std::string note = testing::internal::GetCapturedStderr();
        EXPECT_NE(note.find(r.note), std::string::npos) << note;
    }
    // "/first" came before the connection and the refused hand-overs raise no signal, whereas an
    // empty path still does.
    EXPECT_EQ(seen, (std::vector<std::string>{"/a b/\"c\"\xff", ""}));
    EXPECT_FALSE(guard.isRunningCopy()) << "never started: no guard of its own";
}

// Sets an environment variable for the length of a test.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied at once, because the later setenv may invalidate the pointer getenv returned.
            old_ = old;
        }
        ::setenv(name, value, 1);
    }
    ~EnvironmentOverride() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Empty means the variable was unset, which the destructor restores differently from a
    // variable set to "".
    std::optional<std::string> old_;
};

TEST(SingleInstance, AFailureToStartKeepsTheSystemsCodeAndTextForTheUser) {
    // No private runtime folder anywhere: "/" is not one, and the fallbacks cannot be made.
    const EnvironmentOverride runtime("XDG_RUNTIME_DIR", "/");
    const EnvironmentOverride cache("XDG_CACHE_HOME", "/nonexistent-proselyn-folder/cache");
    const EnvironmentOverride temporary("TMPDIR", "/nonexistent-proselyn-folder");
    SingleInstance guard;
    char program[] = "proselyn";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(guard.start(1, argv), 1);
    EXPECT_FALSE(guard.isRunningCopy());
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(guard.failure().rfind("Proselyn cannot start: ", 0), 0u) << guard.failure();
    // the folder, the system's text and its number
    EXPECT_NE(guard.failure().find("/nonexistent-proselyn-folder/"), std::string::npos)
        << guard.failure();
    // Matches an ending such as ": Permission denied (error 13)".
    EXPECT_TRUE(
        std::regex_search(guard.failure(), std::regex(R"(: [A-Z][a-z ]+ \(error [0-9]+\)$)")))
        << guard.failure();
}

} // namespace
