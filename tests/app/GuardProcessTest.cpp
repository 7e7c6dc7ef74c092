// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard between real processes (tests/app/guard_probe.cpp). Every test has
// its own per-user runtime folder, and every wait is bounded.
#include "app/SingleInstance.h"

#include "gui/HandOverServer.h"
#include "system/HandOverClient.h"
#include "system/LockFile.h"

#include "../support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int StartMs = 10000;
constexpr int FinishMs = 15000;

const std::string Probe = GUARD_PROBE;

struct Ended {
    bool finished = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

class GuardTest : public ::testing::Test {
protected:
    ~GuardTest() override {
        for (auto& p : processes_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(FinishMs);
            }
        }
    }

    QProcess& start(const std::vector<std::string>& args, const char* extraEnv = nullptr) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.path()));
        env.insert("PROBE_OUT", QString::fromStdString(out_.file("handovers.txt")));
        if (extraEnv != nullptr) {
            env.insert(QString::fromLatin1(extraEnv), "1");
        }
        process->setProcessEnvironment(env);
        process->setProgram(QString::fromStdString(Probe));
        QStringList list;
        for (const std::string& a : args) {
            list << QString::fromStdString(a);
        }
        process->setArguments(list);
        process->start();
        EXPECT_TRUE(process->waitForStarted(StartMs));
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    // A first copy, once it is ready for hand-overs.
    QProcess& startRunningCopy(const char* extraEnv = nullptr) {
        QProcess& p = start({}, extraEnv);
        QElapsedTimer timer;
        timer.start();
        QByteArray seen;
        while (!seen.contains("running\n") && timer.elapsed() < StartMs &&
               p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(100);
            seen += p.readAllStandardOutput();
        }
        EXPECT_TRUE(seen.contains("running\n")) << seen.toStdString();
        return p;
    }

    // Waits for the process to end, letting this process's events run meanwhile.
    static Ended finish(QProcess& p) {
        QElapsedTimer timer;
        timer.start();
        while (p.state() != QProcess::NotRunning && timer.elapsed() < FinishMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            p.waitForFinished(10);
        }
        Ended e;
        e.finished = p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit;
        e.exitCode = p.exitCode();
        e.out = p.readAllStandardOutput().toStdString();
        e.err = p.readAllStandardError().toStdString();
        return e;
    }

    Ended runLaterStart(const std::vector<std::string>& args) { return finish(start(args)); }

    static void stop(QProcess& p) {
        p.terminate();
        EXPECT_TRUE(p.waitForFinished(FinishMs));
        EXPECT_EQ(p.exitCode(), 0);
    }

    std::vector<std::string> handOvers() const {
        std::ifstream in(out_.file("handovers.txt"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // A path as the probe writes down what it received.
    static std::string record(const std::string& path) {
        return std::to_string(path.size()) + ":" + path;
    }

    GuardPaths guardPaths() const { return guardPathsIn(runtime_.path()); }

    TempFolder runtime_; // mode 0700, as a session's runtime folder
    TempFolder out_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(GuardTest, ALaterStartHandsOverThePathItWasGivenAsItIsAndEndsWithZero) {
    QProcess& running = startRunningCopy();

    const std::string longPath = "/" + std::string(299, 'x');
    const Ended later = runLaterStart({longPath});
    ASSERT_TRUE(later.finished);
    EXPECT_EQ(later.exitCode, 0);
    EXPECT_EQ(later.out, "") << "the later start never went on";

    // Blanks, quotes and backslashes are bytes of the path like any other; options are no path.
    const std::string oddPath = "/d/report.txt\" draft \\\"x\\";
    EXPECT_EQ(runLaterStart({"-x", oddPath, "second.txt"}).exitCode, 0);
    EXPECT_EQ(runLaterStart({}).exitCode, 0); // no path: only to the front

    // Bytes that are no UTF-8 (a name from an older system) cannot go through QProcess's
    // arguments; they go the later start's way from here, through the same socket.
    const std::string latin1Path = "/home/ann/R\xe9sum\xe9 \"final\".txt";
    EXPECT_EQ(
        platform::sendHandOver(guardPaths().socket, handOverOf({Probe, latin1Path}), FinishMs), 1);

    EXPECT_EQ(handOvers(), (std::vector<std::string>{record(longPath), record(oddPath), record(""),
                                                     record(latin1Path)}));

    stop(running);
    EXPECT_NE(::access(guardPaths().socket.c_str(), F_OK), 0) << "a clean end removes the socket";
}

// What an older release sends (a command line, version 0) or a newer one: refused, and the
// running copy goes on taking hand-overs of its own version.
TEST_F(GuardTest, AHandOverOfAnotherVersionIsRefusedAndTheNextIsTaken) {
    QProcess& running = startRunningCopy();
    EXPECT_EQ(platform::sendHandOver(guardPaths().socket, {0, "\"/usr/bin/proselyn\" /d/a.txt"},
                                     FinishMs),
              0);
    EXPECT_EQ(platform::sendHandOver(guardPaths().socket,
                                     {platform::HandOverVersion + 1, "/d/a.txt"}, FinishMs),
              0);
    EXPECT_EQ(runLaterStart({"/d/b.txt"}).exitCode, 0);
    EXPECT_EQ(handOvers(), std::vector<std::string>{record("/d/b.txt")});
    stop(running);
    const std::string err = running.readAllStandardError().toStdString();
    EXPECT_NE(err.find("hand-over of version 0, but this copy reads version 1"), std::string::npos)
        << err;
}

TEST_F(GuardTest, LaterStartsAtTheSameTimeAllHandOver) {
    QProcess& running = startRunningCopy();
    std::vector<QProcess*> later;
    std::vector<std::string> expected;
    for (int i = 1; i <= 5; ++i) {
        const std::vector<std::string> args = {"start-" + std::to_string(i)};
        later.push_back(&start(args));
        expected.push_back(record(args.front()));
    }
    for (QProcess* p : later) {
        const Ended e = finish(*p);
        EXPECT_TRUE(e.finished);
        EXPECT_EQ(e.exitCode, 0) << e.err;
        EXPECT_EQ(e.out, "");
    }
    std::vector<std::string> received = handOvers();
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, expected);
    stop(running);
}

TEST_F(GuardTest, AKilledCopyLeavesNothingThatBlocksTheNextStart) {
    QProcess& killed = startRunningCopy();
    killed.kill(); // SIGKILL: no clean-up at all
    ASSERT_TRUE(killed.waitForFinished(FinishMs));
    EXPECT_EQ(::access(guardPaths().socket.c_str(), F_OK), 0)
        << "the dead copy's socket is still there";

    QProcess& next = startRunningCopy(); // a first copy again
    const Ended later = runLaterStart({"after-kill"});
    EXPECT_EQ(later.exitCode, 0) << later.err;
    EXPECT_EQ(handOvers(), std::vector<std::string>{record("after-kill")});
    stop(next);
}

TEST_F(GuardTest, TheSocketAndTheLocksAreTheUsersAlone) {
    QProcess& running = startRunningCopy();
    const GuardPaths paths = guardPaths();
    for (const std::string& path : {paths.socket, paths.instanceLock, paths.handOverLock}) {
        SCOPED_TRACE(path);
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 077, 0u) << "no access for group or others";
    }
    struct stat st {};
    ASSERT_EQ(::lstat(paths.socket.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Connections from other users are refused by their credentials as well; the hand-over
    // server's own tests show that with the file opened to everybody.
    stop(running);
}

TEST_F(GuardTest, AHandOverBeforeTheCallbackIsSetIsAnsweredAndCallsNothing) {
    QProcess& running = startRunningCopy("PROBE_CALLBACK_ON_USR1");
    const Ended early = runLaterStart({"early"});
    EXPECT_EQ(early.exitCode, 0) << "answered with 1";
    EXPECT_TRUE(handOvers().empty()) << "no callback yet";

    ASSERT_EQ(::kill(static_cast<pid_t>(running.processId()), SIGUSR1), 0);
    QElapsedTimer timer;
    timer.start();
    while (handOvers().empty() && timer.elapsed() < StartMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const Ended late = runLaterStart({"late"});
    EXPECT_EQ(late.exitCode, 0);
    EXPECT_EQ(handOvers(), (std::vector<std::string>{"stored:early", record("late")}));
    stop(running);
}

// A socket file nobody listens on.
void leaveStaleSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST_F(GuardTest, ARunningCopyWithoutASocketEndsTheStartWithTheSystemsError) {
    // The instance lock is held, as by a copy that is ending, but no hand-over socket answers.
    auto held = platform::LockFile::acquire(guardPaths().instanceLock, 0);
    ASSERT_TRUE(held);

    const Ended noSocket = runLaterStart({"a"});
    ASSERT_TRUE(noSocket.finished);
    EXPECT_NE(noSocket.exitCode, 0);
    EXPECT_NE(noSocket.err.find(std::strerror(ENOENT)), std::string::npos) << noSocket.err;
    EXPECT_EQ(noSocket.out, "");

    leaveStaleSocket(guardPaths().socket);
    const Ended refused = runLaterStart({"b"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find(std::strerror(ECONNREFUSED)), std::string::npos) << refused.err;
}

// A start that hands nothing over says so: its path was not opened.
TEST_F(GuardTest, NoTurnToHandOverWithinFiveSecondsEndsTheStartWithAReason) {
    auto held = platform::LockFile::acquire(guardPaths().handOverLock, 0);
    ASSERT_TRUE(held);
    QElapsedTimer timer;
    timer.start();
    const Ended e = runLaterStart({"a"});
    ASSERT_TRUE(e.finished);
    EXPECT_NE(e.exitCode, 0);
    EXPECT_NE(e.err.find("Another start"), std::string::npos) << e.err;
    EXPECT_NE(e.err.find(std::strerror(ETIMEDOUT)), std::string::npos) << e.err;
    EXPECT_EQ(e.out, "") << "it neither ran nor handed over";
    EXPECT_GE(timer.elapsed(), 4500) << "it waited for its turn first";
}

// A running copy that takes the hand-over but never answers (hung, or busy for long) does not
// hold the later start for ever, and the later start does not claim success.
TEST_F(GuardTest, ARunningCopyThatNeverAnswersEndsTheStartInBoundedTimeWithAReason) {
    auto held = platform::LockFile::acquire(guardPaths().instanceLock, 0);
    ASSERT_TRUE(held);
    // Listens, and so takes connections and bytes, but never reads or answers.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, guardPaths().socket.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);

    QProcess& later = start({"a"});
    ASSERT_TRUE(later.waitForFinished(3 * FinishMs)) << "the later start waits for ever";
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(later.exitCode(), 0);
    const std::string err = later.readAllStandardError().toStdString();
    EXPECT_NE(err.find("did not answer"), std::string::npos) << err;
    EXPECT_EQ(later.readAllStandardOutput().toStdString(), "") << "no independent copy";
    ::close(listener);
}

TEST_F(GuardTest, ARefusedHandOverLetsTheStartGoOnAsAnIndependentCopy) {
    auto held = platform::LockFile::acquire(guardPaths().instanceLock, 0);
    ASSERT_TRUE(held);
    std::vector<std::string> received;
    platform::HandOverServer refusing([&](const platform::HandOver& h) {
        received.push_back(h.path);
        return 0;
    });
    refusing.listen(guardPaths().socket);

    const Ended e = runLaterStart({"refused"});
    ASSERT_TRUE(e.finished);
    EXPECT_EQ(e.exitCode, 3);
    EXPECT_EQ(e.out, "independent\n");
    EXPECT_EQ(received, std::vector<std::string>{"refused"});
    EXPECT_NE(e.err.find("the running copy did not take the hand-over"), std::string::npos)
        << e.err;
}

} // namespace
