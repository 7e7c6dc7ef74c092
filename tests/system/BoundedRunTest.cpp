// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/BoundedRun.h"
#include "system/FileError.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

using platform::BoundedRunResult;
using platform::runBounded;
using End = BoundedRunResult::End;
using namespace std::chrono_literals;

// One script for /bin/sh with its limits and the expected result. The status is the exit code
// after Exited and the signal number after Signalled; the rows for a run stopped at a limit expect
// 0.
struct RunCase {
    const char* script;
    std::chrono::milliseconds wallTime;
    std::size_t maxOutput;
    End end;
    int status;
    std::string output;
};

// The rows with exec replace the shell by the program, so the process that is stopped is sleep or
// yes itself and not a shell waiting for it.
TEST(RunBounded, GathersTheOutputAndSaysHowTheProgramEnded) {
    const RunCase cases[] = {
        {"printf 'two\\nlines'", 60s, 100, End::Exited, 0, "two\nlines"},
        // Standard input is empty, standard error goes nowhere.
        {"cat; echo noise >&2; exit 7", 60s, 100, End::Exited, 7, ""},
        {"printf part; kill -SEGV $$", 60s, 100, End::Signalled, SIGSEGV, "part"},
        // Killed at the limit, not waited for: sleep would hold the call for a minute.
        {"printf early; exec sleep 60", 200ms, 100, End::TimedOut, 0, "early"},
        {"exec yes", 60s, 100'000, End::TooMuchOutput, 0, ""},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.script);
        const BoundedRunResult result =
            runBounded("/bin/sh", {"-c", c.script}, c.wallTime, c.maxOutput);
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.status, c.status);
        // How much of the endless output was gathered is left open, so the empty text in that row
        // is never compared.
        if (c.end != End::TooMuchOutput) {
            EXPECT_EQ(result.output, c.output);
        }
    }
}

TEST(RunBounded, NamesAProgramThatCannotBeStarted) {
    try {
        runBounded("/nonexistent/reader", {}, 1s, 100);
        // Reached only when the call returns, which would mean the failed start went unreported.
        ADD_FAILURE() << "no error";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.path(), "/nonexistent/reader");
        EXPECT_EQ(error.reason(), "No such file or directory");
    }
}

} // namespace
