// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// How a program run by runBounded ended, and what it wrote on its standard output.
struct BoundedRunResult {
    enum class End { Exited, Signalled, TimedOut, TooMuchOutput };
    End end = End::Exited;
    int status = 0; // the exit status, or the signal that ended it
    std::string output;
};

// Runs program (argv[0] is program, then args) in a process of its own, its standard input
// empty, its standard error discarded, its standard output gathered; a program that runs past
// wallTime or writes more than maxOutput bytes is killed there and then. Safe to call from
// several threads at once: the program is started with posix_spawn and inherits no open file
// of ours. Raises FileError naming the program when it cannot be started.
BoundedRunResult runBounded(const std::string& program, const std::vector<std::string>& args,
                            std::chrono::milliseconds wallTime, std::size_t maxOutput);

// The folder of the running program's executable, with a "/" at its end.
std::string executableFolder();

} // namespace platform
