// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTool.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

// Starts a program with posix_spawn, waits for it with a time limit and brings back what it wrote.
// Output goes to files rather than pipes, so the child cannot block on a full pipe while the
// parent is still polling. The status comes from waitpid, and the texts are read once the child
// has ended.
extern char** environ;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

ToolRun runTool(const std::vector<std::string>& args, const std::string& folder,
                const std::string& outputPath, const std::string& tool) {
    const std::string outPath = outputPath.empty() ? folder + "/stdout.txt" : outputPath;
    const std::string errPath = folder + "/stderr.txt";

    std::vector<std::string> argStrings = {tool.empty() ? std::string(PROSELYN_SCAN) : tool};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    // argv and envp hold bare pointers into argStrings and envStrings, so neither list may change
    // once its pointers are taken.
    std::vector<char*> argv;
    for (std::string& a : argStrings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    std::vector<std::string> envStrings;
    for (char** e = environ; *e != nullptr; ++e) {
        // An inherited TMPDIR is left out, as a second entry would leave it open which one the
        // child sees.
        if (std::strncmp(*e, "TMPDIR=", 7) != 0) {
            envStrings.emplace_back(*e);
        }
    }
    envStrings.push_back("TMPDIR=" + folder);
    std::vector<char*> envp;
    for (std::string& e : envStrings) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);

    ToolRun run;
    // posix_spawn returns the error number itself instead of leaving it in errno; status stays -1.
    if (spawned != 0) {
        run.err = std::string("cannot start: ") + std::strerror(spawned);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &wstatus, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal has no exit status, so status keeps its -1.
    if (!run.timedOut && WIFEXITED(wstatus)) {
        run.status = WEXITSTATUS(wstatus);
    }
    // A path from the caller may be a device such as /dev/full, so it is neither read back nor
    // removed.
    if (outputPath.empty()) {
        run.out = slurp(outPath);
        ::unlink(outPath.c_str());
    }
    run.err = slurp(errPath);
    ::unlink(errPath.c_str());
    return run;
}
