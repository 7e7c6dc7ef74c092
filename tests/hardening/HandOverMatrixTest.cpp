// SPDX-License-Identifier: GPL-3.0-or-later
// Bad hand-overs from other processes: a hundred megabytes, nothing at all, senders that stop
// half-way and never close. The running copy drops what is bad without calling the program,
// and keeps answering good hand-overs meanwhile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "HardeningFolder.h"
#include "RawPeer.h"
#include "app/SingleInstance.h"
#include "gui/HandOverServer.h"
#include "system/HandOverClient.h"
#include "system/HandOverMessage.h"

namespace {

using platform::encodeHandOver;
using platform::encodeHandOverResult;
using platform::HandOver;

constexpr int PeerTimeoutMs = 20000;
constexpr std::size_t HundredMegabytes = 100u << 20;

// Runs work on a thread of its own while this thread runs the events, as the running copy's
// user-interface thread does, and gives back what work returned. Every blocking call in work
// has its own time limit, so this ends.
template <typename T> T whileServing(const std::function<T()>& work) {
    std::optional<T> result;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = work();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    worker.join();
    return std::move(*result);
}

// A header that announces count bytes of text.
std::string headerAnnouncing(std::uint32_t count) {
    std::string header = encodeHandOver({0, ""});
    for (int i = 0; i < 4; ++i) {
        header[4 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
    }
    return header;
}

class HandOverMatrixTest : public ::testing::Test {
protected:
    HandOverMatrixTest()
        : socket_(folder_.pathOf("handover.socket")), server_([this](const HandOver& h) {
              received_.push_back(h.path);
              return 1;
          }) {}

    std::optional<std::int32_t> sendGood(const std::string& text) {
        return whileServing<std::optional<std::int32_t>>([&] {
            return platform::sendHandOver(socket_, {0, text}, PeerTimeoutMs);
        });
    }

    HardeningFolder folder_;
    std::string socket_;
    std::vector<std::string> received_;
    platform::HandOverServer server_;
};

TEST_F(HandOverMatrixTest, AHundredMegabyteHandOverIsDroppedUnreadAndTheNextIsAnswered) {
    server_.listen(socket_);
    struct Outcome {
        std::size_t sent = 0;
        std::optional<std::string> answer;
    };
    const Outcome outcome = whileServing<Outcome>([&] {
        RawPeer peer(socket_, PeerTimeoutMs);
        Outcome o;
        const std::string header = headerAnnouncing(HundredMegabytes);
        o.sent = peer.send(header);
        const std::string megabyte(1u << 20, 'x');
        for (std::size_t i = 0; i < 100 && o.sent % megabyte.size() == header.size(); ++i) {
            o.sent += peer.send(megabyte);
        }
        o.answer = peer.receiveUntilClosed();
        return o;
    });
    // The copy closed the connection long before the hundred megabytes were through.
    EXPECT_LT(outcome.sent, HundredMegabytes);
    EXPECT_EQ(outcome.answer, std::string()) << "closed without an answer";
    EXPECT_TRUE(received_.empty());

    EXPECT_EQ(sendGood("after"), 1);
    EXPECT_EQ(received_, std::vector<std::string>{"after"});
}

TEST_F(HandOverMatrixTest, ZeroBytesAreNoHandOverButAnEmptyPathIs) {
    server_.listen(socket_);
    const auto silent = whileServing<std::optional<std::string>>([&] {
        RawPeer peer(socket_, PeerTimeoutMs);
        peer.endSending();
        return peer.receiveUntilClosed();
    });
    EXPECT_EQ(silent, std::string()) << "closed without an answer";
    EXPECT_TRUE(received_.empty());

    EXPECT_EQ(sendGood(""), 1);
    EXPECT_EQ(received_, std::vector<std::string>{""});
}

TEST_F(HandOverMatrixTest, SendersThatStopHalfWayHoldUpNobody) {
    server_.listen(socket_);
    const std::string whole = encodeHandOver({0, "never finished"});
    std::vector<std::unique_ptr<RawPeer>> hung;
    for (std::size_t cut = 1; cut < whole.size(); cut += 1) {
        hung.push_back(std::make_unique<RawPeer>(socket_, PeerTimeoutMs));
        ASSERT_TRUE(hung.back()->connected());
        ASSERT_EQ(hung.back()->send(whole.substr(0, cut)), cut);
    }

    EXPECT_EQ(sendGood("meanwhile"), 1);
    // Answered while every half-way sender was still connected: nobody waited for them.
    for (const auto& peer : hung) {
        EXPECT_FALSE(peer->closedByOtherEnd());
    }

    // In time each of them is dropped without an answer, and the program never saw them.
    const auto replies = whileServing<std::vector<std::optional<std::string>>>([&] {
        std::vector<std::optional<std::string>> r;
        for (const auto& peer : hung) {
            r.push_back(peer->receiveUntilClosed());
        }
        return r;
    });
    for (const auto& reply : replies) {
        EXPECT_EQ(reply, std::string());
    }
    EXPECT_EQ(received_, std::vector<std::string>{"meanwhile"});
}

// The same between real processes: a running copy with a hundred-megabyte sender, a silent
// one and a half-way one on its socket still takes a later start's hand-over.
TEST(HandOverProcessTest, ARunningCopyBesetByBadSendersStillTakesALaterStart) {
    HardeningFolder folder;
    const std::string runtime = folder.pathOf("runtime");
    std::filesystem::create_directory(runtime);
    ::chmod(runtime.c_str(), 0700);
    const std::string handOvers = folder.pathOf("handovers.txt");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
    env.insert("PROBE_OUT", QString::fromStdString(handOvers));

    QProcess running;
    running.setProcessEnvironment(env);
    running.start(QStringLiteral(GUARD_PROBE), {});
    ASSERT_TRUE(running.waitForStarted(10000));
    QByteArray seen;
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains("running\n") && timer.elapsed() < 20000 &&
           running.state() == QProcess::Running) {
        running.waitForReadyRead(100);
        seen += running.readAllStandardOutput();
    }
    ASSERT_TRUE(seen.contains("running\n")) << seen.toStdString();

    const std::string socket = guardPathsIn(runtime).socket;
    RawPeer halfWay(socket, PeerTimeoutMs);
    ASSERT_TRUE(halfWay.connected());
    halfWay.send(encodeHandOver({0, "cut short"}).substr(0, 11));
    RawPeer silent(socket, PeerTimeoutMs);
    ASSERT_TRUE(silent.connected());
    RawPeer flood(socket, PeerTimeoutMs);
    ASSERT_TRUE(flood.connected());
    flood.send(headerAnnouncing(HundredMegabytes) + std::string(1u << 20, 'x'));

    QProcess later;
    later.setProcessEnvironment(env);
    later.start(QStringLiteral(GUARD_PROBE), {QStringLiteral("notes.txt")});
    ASSERT_TRUE(later.waitForStarted(10000));
    EXPECT_TRUE(later.waitForFinished(30000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    EXPECT_FALSE(halfWay.closedByOtherEnd()) << "the later start waited for the half-way sender";

    running.terminate();
    EXPECT_TRUE(running.waitForFinished(15000));
    const std::string lines = readBytes(handOvers);
    EXPECT_EQ(lines, "9:notes.txt\n");
}

} // namespace
