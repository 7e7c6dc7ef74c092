// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/BoundedRun.h"

#include "system/FileDescriptor.h"
#include "system/FileError.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <system_error>

// Runs a program with its output collected through a pipe, under a limit on time and on bytes, and
// finds the folder of the running executable. runBounded spawns the child, then alternates between
// poll and read until the output ends or a limit is reached, and Child makes sure the process is
// waited for even when an exception leaves the function. Failures of the calls around the child
// are thrown as FileError; how the child itself ended is told in the result.
extern char** environ;

namespace platform {

namespace {

// Owns the spawn's file actions for as long as the call needs them.
class SpawnActions {
public:
    // Paired with the destroy below; copying is barred because two owners would destroy the same
    // actions.
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// A started child that is killed and waited for on every way out, so none is left behind.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        // After wait pid_ is -1, and kill with -1 would signal every process the user may signal,
        // so this test must stay.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    // Only valid before wait, for the same reason.
    void kill() { ::kill(pid_, SIGKILL); }
    int wait() {
        int status = 0;
        // A signal handled in this process can interrupt waitpid, which is then called again.
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_;
};

} // namespace

BoundedRunResult runBounded(const std::string& program, const std::vector<std::string>& args,
                            std::chrono::milliseconds wallTime, std::size_t maxOutput) {
    // The steady clock is not moved by changes to the system time. Starting the child counts
    // towards the limit.
    const auto deadline = std::chrono::steady_clock::now() + wallTime;
    int ends[2];
    // Close-on-exec keeps both ends out of children that other threads start; the copy dup2 makes
    // on standard output does not carry the flag.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw FileError::fromErrno("run", program, errno);
    }
    FileDescriptor reading(ends[0]);
    FileDescriptor writing(ends[1]);

    SpawnActions actions;
    // The actions run in the order they are added: the pipe must be on standard output before the
    // last one closes everything above standard error.
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), writing.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Whatever another thread opened without close-on-exec stays out of the child.
    posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);

    std::vector<char*> argv;
    // The pointers lead into program and args, which outlive the spawn.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error instead of setting errno, and takes program as a path without
    // searching PATH.
    if (const int err =
            ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
        err != 0) {
        throw FileError::fromErrno("run", program, err);
    }
    // Owned from here on, so that a throw in the loop below kills and reaps the child.
    Child child(pid);
    // While this process held a writing end, read would never report the end of the output.
    writing.close();

    BoundedRunResult result;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The cast cuts off fractions, so less than one millisecond left counts as timed out.
        if (left.count() <= 0) {
            result.end = BoundedRunResult::End::TimedOut;
            break;
        }
        pollfd ready{reading.get(), POLLIN, 0};
        // left is above 0 here, so poll never gets a negative timeout, which would wait forever.
        const int polled =
            ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), INT_MAX)));
        if (polled < 0 && errno != EINTR) {
            throw FileError::fromErrno("read the output of", program, errno);
        }
        // Nothing to read yet or an interrupted poll: go round again and work out the time left
        // anew.
        if (polled <= 0) {
            continue;
        }
        const ssize_t got = ::read(reading.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError::fromErrno("read the output of", program, errno);
        }
        if (got == 0) {
            break;
        }
        // Exactly maxOutput bytes are allowed. With a limit of 100000, 65536 bytes held and 40000
        // arriving, the new piece is dropped and the 65536 stay in the result.
        if (result.output.size() + static_cast<std::size_t>(got) > maxOutput) {
            result.end = BoundedRunResult::End::TooMuchOutput;
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    if (result.end != BoundedRunResult::End::Exited) {
        child.kill();
        child.wait();
        return result;
    }
    // The output has ended: the program is on its way out.
    const int status = child.wait();
    if (WIFSIGNALED(status)) {
        result.end = BoundedRunResult::End::Signalled;
        result.status = WTERMSIG(status);
    } else {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

std::string executableFolder() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without an error and adds no zero byte, so a full buffer is
    // treated as too long.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        throw FileError::fromErrno("find", "/proc/self/exe", length < 0 ? errno : ENAMETOOLONG);
    }
    path.resize(static_cast<std::size_t>(length));
    // Keeps the final slash: "/usr/bin/tool" gives "/usr/bin/".
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace platform
