// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RunAsUser.h"

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

// Runs a test step as an unprivileged user: the superuser's process forks, the child gives up its
// rights, runs the step and sends the returned text back through a pipe. The parent reads that
// pipe against a deadline, then reaps the child. For an ordinary user the step runs in place and
// no ownership changes. In the child, only the returned text reaches the parent; changes the step
// makes to variables stay behind.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

} // namespace

bool runsAsSuperuser() {
    return ::geteuid() == 0;
}

std::string runAsUser(const std::function<std::string()>& step, int timeoutSeconds) {
    if (!runsAsSuperuser()) {
        return step();
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        return "cannot make a pipe";
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        return "cannot fork";
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string result;
        // Groups go first: once setuid has given up the superuser's rights, setgroups and setgid
        // would be refused.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0) {
            result = "cannot become nobody";
        } else {
            try {
                result = step();
            } catch (const std::exception& e) {
                result = std::string("unexpected exception: ") + e.what();
            }
        }
        std::size_t done = 0;
        // A pipe may take only part of the text at once, so the rest is offered again from done.
        while (done < result.size()) {
            const ssize_t n = ::write(fds[1], result.data() + done, result.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool timedOut = false;
    // The pipe is drained before waitpid, since a child whose result exceeds the pipe's buffer
    // blocks in write until someone reads.
    for (;;) {
        // Recomputed on each pass, so that output arriving in pieces or an interrupted poll does
        // not extend the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        // Zero is the end of the stream, which comes only when no write end is open; that is why
        // the parent closed its own before the loop.
        if (n <= 0) {
            break;
        }
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (timedOut) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (timedOut) {
        return "the step did not end in time";
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the step ended abnormally";
    }
    return result;
}

void giveToUser(const std::string& path) {
    if (!runsAsSuperuser()) {
        return;
    }
    ::chown(path.c_str(), Nobody, NoGroup);
    std::error_code ignored;
    // An error turns the iterator into the end iterator and so ends the walk. Links are handed
    // over themselves, not their targets.
    for (auto it = std::filesystem::recursive_directory_iterator(path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        ::lchown(it->path().c_str(), Nobody, NoGroup);
    }
}

std::string copyForUser(const std::string& program, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(folder) / fs::path(program).filename();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    // Replaces the copied mode with 0755, whatever the program had; the folder itself must still
    // be one the user can enter.
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return copy.string();
}
