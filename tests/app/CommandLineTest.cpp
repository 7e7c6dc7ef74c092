// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLineArguments.h"
#include "app/SingleInstance.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(commandLine, ProgramInQuotesArgumentsQuotedOnlyWhenTheyHoldABlank) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const Case cases[] = {
        {{"/usr/bin/proselyn"}, "\"/usr/bin/proselyn\""},
        {{"/usr/bin/proselyn", "a.txt", "my notes.rtf"},
         "\"/usr/bin/proselyn\" a.txt \"my notes.rtf\""},
        {{"/opt/my apps/proselyn", "-x"}, "\"/opt/my apps/proselyn\" -x"},
        {{"./proselyn", "tab\there"}, "\"./proselyn\" tab\there"},
        {{"./proselyn", "C:\\dir\\"}, "\"./proselyn\" C:\\dir\\"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandLineFromArgs(c.args), c.line);
    }
}

// Whatever an argument holds (any byte but the zero byte) reaches the running copy as it was.
TEST(commandLine, QuotesBackslashesAndEmptyArgumentsAreReadBackExactly) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const Case cases[] = {
        // a quote inside: a later start for one file must not open another
        {{"/p", "/d/report.txt\" draft.txt"}, R"("/p" "/d/report.txt\" draft.txt")"},
        {{"/p", "say\"hi\""}, R"("/p" "say\"hi\"")"},
        {{"/p", ""}, R"("/p" "")"},
        {{"/p", "", "b"}, R"("/p" "" b)"},
        // backslashes are doubled only where a quote follows them
        {{"/p", "a\\\"b"}, R"("/p" "a\\\"b")"},
        {{"/p", "dir x\\"}, R"("/p" "dir x\\")"},
        {{"/p", "a\\b c"}, R"("/p" "a\b c")"},
        {{"/my \"odd\" dir/p\\"}, R"("/my \"odd\" dir/p\\")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandLineFromArgs(c.args), c.line);
        EXPECT_EQ(argumentsOfCommandLine(c.line), c.args) << c.line;
    }

    // Random arguments, heavy in the bytes that matter: blanks, quotes and backslashes.
    std::mt19937 random(20);
    const std::string special = " \"\\\t\n";
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> args(1 + random() % 4);
        for (std::string& arg : args) {
            arg.resize(random() % 8);
            for (char& c : arg) {
                c = random() % 2 == 0 ? special[random() % special.size()]
                                      : static_cast<char>(1 + random() % 255);
            }
        }
        const std::string line = commandLineFromArgs(args);
        ASSERT_EQ(argumentsOfCommandLine(line), args) << line;
    }
}

TEST(SingleInstance, AHandOverIsAnsweredOneAndSignalledWithItsTextAndNumber) {
    SingleInstance guard;
    EXPECT_EQ(guard.receiveHandOver(4, "\"/p\" first"), 1) << "answered without a listener";

    std::vector<std::pair<std::uint32_t, std::string>> seen;
    QObject::connect(
        &guard, &SingleInstance::handOverReceived,
        [&](std::uint32_t number, const std::string& text) { seen.emplace_back(number, text); });
    EXPECT_EQ(guard.receiveHandOver(0, "\"/p\" second"), 1);
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, std::string>>{{0, "\"/p\" second"}}));
    EXPECT_FALSE(guard.isRunningCopy()) << "never started: no guard of its own";
}

// Sets an environment variable for the length of a test.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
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
    const char* name_;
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
    EXPECT_EQ(guard.failure().rfind("Proselyn cannot start: ", 0), 0u) << guard.failure();
    // the folder, the system's text and its number
    EXPECT_NE(guard.failure().find("/nonexistent-proselyn-folder/"), std::string::npos)
        << guard.failure();
    EXPECT_TRUE(
        std::regex_search(guard.failure(), std::regex(R"(: [A-Z][a-z ]+ \(error [0-9]+\)$)")))
        << guard.failure();
}

} // namespace
