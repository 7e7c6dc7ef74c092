// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanRunner.h"

#include "tests/support/RunAsUser.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "HardeningFolder.h"

ScanRun runScanTool(const std::vector<std::string>& args, const std::string& tempFolder,
                    const std::string& outputFolder, const std::string& program) {
    const std::string outPath = outputFolder + "/scan.out";
    const std::string errPath = outputFolder + "/scan.err";
    std::vector<std::string> argStrings = {program.empty() ? PROSELYN_SCAN : program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    ScanRun run;
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.err = "cannot fork";
        return run;
    }
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0 || ::setenv("TMPDIR", tempFolder.c_str(), 1) != 0) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    bool ended = false;
    while (!(ended = ::waitpid(pid, &status, WNOHANG) == pid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (ended && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.out = readBytes(outPath);
    run.err = readBytes(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    return run;
}

std::string copyOfScanTool(const std::string& folder) {
    return copyForUser(PROSELYN_SCAN, folder);
}
