// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/HandOverServer.h"
#include "system/HandOverClient.h"
#include "system/PeerCredentials.h"

#include "../support/TempFolder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// Every wait of these tests is bounded, so a fault fails a test instead of hanging the run.
constexpr int ClientTimeoutMs = 5000;

// Runs work on another thread while this one serves events, as the program's event loop does.
template <typename T> T whileServing(std::function<T()> work) {
    auto future = std::async(std::launch::async, std::move(work));
    while (future.wait_for(0ms) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return future.get();
}

// Serves events until done() holds, for ClientTimeoutMs at most; whether it came to hold.
bool serveUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ClientTimeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void serveFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// A sender that speaks raw bytes, to show what the server does with bad ones.
class RawClient {
public:
    explicit RawClient(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        const sockaddr_un address = addressOf(path);
        connected_ =
            ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { ::close(fd_); }

    bool connected() const { return connected_; }
    void send(const std::string& bytes) {
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    void endSending() { ::shutdown(fd_, SHUT_WR); }
    // Whether the server has closed the connection, without waiting.
    bool closedByServer() const {
        pollfd p{fd_, POLLIN, 0};
        char byte = 0;
        return ::poll(&p, 1, 0) > 0 && ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

    // What the server sent until it closed the connection; nullopt when it did not close it in
    // time.
    std::optional<std::string> receiveUntilClosed() {
        std::string received;
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(ClientTimeoutMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[64];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                return received; // closed (or reset)
            }
            received.append(buffer, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_;
    bool connected_ = false;
};

class HandOverServerTest : public ::testing::Test {
protected:
    HandOverServerTest()
        : socketPath_(folder_.file("s")), server_([this](const HandOver& h) {
              received_.push_back(h);
              return answer_;
          }) {}

    TempFolder folder_;
    std::string socketPath_;
    std::vector<HandOver> received_;
    std::int32_t answer_ = 1;
    HandOverServer server_;
};

TEST_F(HandOverServerTest, AnswersEachHandOverWithTheHandlersResult) {
    server_.listen(socketPath_);
    const std::string text = "\"/usr/bin/proselyn\" " + std::string(280, 'a');
    ASSERT_EQ(text.size(), 300u);

    const auto first = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {5, text}, ClientTimeoutMs);
    });
    EXPECT_EQ(first, 1);

    answer_ = -3;
    const auto second = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {0, ""}, ClientTimeoutMs);
    });
    EXPECT_EQ(second, -3);

    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[0], (HandOver{5, text}));
    EXPECT_EQ(received_[1], (HandOver{0, ""}));
}

TEST_F(HandOverServerTest, PutsTogetherAMessageThatArrivesInPieces) {
    server_.listen(socketPath_);
    const std::string message = encodeHandOver({0, "piece by piece"});
    const auto answer = whileServing<std::optional<std::string>>([&] {
        RawClient client(socketPath_);
        for (std::size_t at = 0; at < message.size(); at += 3) {
            client.send(message.substr(at, 3));
            std::this_thread::sleep_for(20ms);
        }
        return client.receiveUntilClosed();
    });
    EXPECT_EQ(answer, encodeHandOverResult(1));
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].path, "piece by piece");
}

TEST_F(HandOverServerTest, DropsBadHandOversWithoutTheHandler) {
    server_.listen(socketPath_);
    const std::string whole = encodeHandOver({0, "abc"});
    std::string oversizedHeader = encodeHandOver({0, ""});
    oversizedHeader[4] = 1; // announces 1 MiB + 1 bytes
    oversizedHeader[6] = 0x10;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"half a header", whole.substr(0, 5)},
        {"cut-off text", whole.substr(0, whole.size() - 1)},
        {"oversized", oversizedHeader},
        {"bytes beyond the message", whole + "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = whileServing<std::optional<std::string>>([&] {
            RawClient client(socketPath_);
            EXPECT_TRUE(client.connected());
            client.send(c.bytes);
            client.endSending();
            return client.receiveUntilClosed();
        });
        EXPECT_EQ(reply, std::string()) << "closed without an answer";
    }
    EXPECT_TRUE(received_.empty());

    // and the server still serves
    const auto answer = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {0, "after"}, ClientTimeoutMs);
    });
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].path, "after");
}

TEST_F(HandOverServerTest, ASenderThatStopsHalfWayBlocksNobodyAndIsDroppedInTime) {
    server_.setReceiveTimeout(300);
    server_.listen(socketPath_);
    RawClient hung(socketPath_);
    ASSERT_TRUE(hung.connected());
    hung.send(encodeHandOver({0, "never finished"}).substr(0, 10));
    serveFor(50ms);

    const auto answer = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {0, "meanwhile"}, ClientTimeoutMs);
    });
    EXPECT_EQ(answer, 1);

    const auto hungReply =
        whileServing<std::optional<std::string>>([&] { return hung.receiveUntilClosed(); });
    EXPECT_EQ(hungReply, std::string()) << "dropped without an answer";
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].path, "meanwhile");
}

// A handler may run an event loop of its own (a message box does): the sender may go away
// meanwhile, and the answer must then go nowhere instead of into a freed connection.
TEST_F(HandOverServerTest, ASenderThatLeavesWhileTheHandlerRunsAnEventLoopHarmsNothing) {
    std::vector<std::string> texts;
    HandOverServer server([&](const HandOver& h) {
        texts.push_back(h.path);
        QEventLoop box;
        QTimer::singleShot(400, &box, &QEventLoop::quit);
        box.exec();
        return 1;
    });
    server.listen(socketPath_);
    whileServing<bool>([&] {
        RawClient leaving(socketPath_);
        leaving.send(encodeHandOver({0, "leaves at once"}));
        return true; // closed here, while the handler's loop runs
    });
    serveFor(600ms);

    const auto answer = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {0, "next"}, ClientTimeoutMs);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"leaves at once", "next"}));
}

// The half of a header: a sender that never finishes.
std::vector<std::unique_ptr<RawClient>> idleSenders(const std::string& path, int count,
                                                    const std::string& bytes) {
    std::vector<std::unique_ptr<RawClient>> senders;
    for (int i = 0; i < count; ++i) {
        senders.push_back(std::make_unique<RawClient>(path));
        EXPECT_TRUE(senders.back()->connected());
        senders.back()->send(bytes);
    }
    return senders;
}

TEST_F(HandOverServerTest, IdleSendersPastTheCapLoseTheOldestAndAHandOverStillArrives) {
    server_.setMaxConnections(4);
    server_.listen(socketPath_);
    const auto idle = idleSenders(socketPath_, 10, "\x01\x02\x03");
    // The first six made room for the last four as they came.
    ASSERT_TRUE(serveUntil([&] { return idle[5]->closedByServer(); }));

    const auto answer = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {0, "through the crowd"}, ClientTimeoutMs);
    });
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].path, "through the crowd");
    for (std::size_t i = 0; i < idle.size(); ++i) {
        SCOPED_TRACE(i);
        // The hand-over took the place of the seventh.
        EXPECT_EQ(idle[i]->closedByServer(), i < 7);
    }
}

TEST_F(HandOverServerTest, UnfinishedMessagesPastTheByteCapLoseTheOldest) {
    server_.setMaxPendingBytes(100);
    server_.listen(socketPath_);
    const std::string longText(1000, 'x');
    const std::string start = encodeHandOver({0, longText}).substr(0, 60);
    const auto first = idleSenders(socketPath_, 1, start);
    serveFor(50ms);
    EXPECT_FALSE(first[0]->closedByServer()) << "60 bytes are within the cap";
    const auto second = idleSenders(socketPath_, 1, start);
    // 120 bytes: the older sender goes, the newer one fits.
    ASSERT_TRUE(serveUntil([&] { return first[0]->closedByServer(); }));
    EXPECT_FALSE(second[0]->closedByServer());

    const auto answer = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {0, "short"}, ClientTimeoutMs);
    });
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].path, "short");
}

// Lowers this process's limit of open files to the descriptors open now, so that the next
// one (an accepted connection among them) fails with EMFILE; the limit comes back at the end.
class NoMoreDescriptors {
public:
    NoMoreDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        int highest = 0;
        for (int fd = 0; fd < static_cast<int>(std::min<rlim_t>(saved_.rlim_cur, 65536)); ++fd) {
            if (::fcntl(fd, F_GETFD) >= 0) {
                highest = fd;
            }
        }
        // The holes below the highest are filled, so that none is left under the new limit.
        for (int fd = ::dup(0); fd >= 0 && fd < highest; fd = ::dup(0)) {
            fillers_.push_back(fd);
        }
        if (::fcntl(highest + 1, F_GETFD) >= 0) {
            ::close(highest + 1); // the dup that went past the highest
        }
        rlimit low = saved_;
        low.rlim_cur = static_cast<rlim_t>(highest + 1);
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        const int none = ::dup(0);
        EXPECT_LT(none, 0) << "a descriptor is still free";
    }
    NoMoreDescriptors(const NoMoreDescriptors&) = delete;
    NoMoreDescriptors& operator=(const NoMoreDescriptors&) = delete;
    ~NoMoreDescriptors() {
        ::setrlimit(RLIMIT_NOFILE, &saved_);
        for (const int fd : fillers_) {
            ::close(fd);
        }
    }

private:
    rlimit saved_{};
    std::vector<int> fillers_;
};

TEST_F(HandOverServerTest, RunningOutOfDescriptorsNeverEndsTheListening) {
#if defined(__SANITIZE_ADDRESS__)
    // UndefinedBehaviorSanitizer's type check opens a pipe to test memory before it reports, so
    // with no descriptor left it reports every object it has not met before as broken.
    GTEST_SKIP() << "the sanitizers need free descriptors of their own";
#endif
    server_.listen(socketPath_);
    // An unfinished sender holds a descriptor of the server's.
    RawClient idle(socketPath_);
    idle.send("\x01");
    serveFor(100ms);
    // Two senders wait to be taken when no descriptor is left: the first takes the idle one's,
    // the second waits until the first is answered and gone.
    RawClient first(socketPath_);
    first.send(encodeHandOver({0, "in place of the idle one"}));
    RawClient second(socketPath_);
    second.send(encodeHandOver({0, "after the first"}));
    {
        const NoMoreDescriptors limit;
        const auto firstReply =
            whileServing<std::optional<std::string>>([&] { return first.receiveUntilClosed(); });
        EXPECT_EQ(firstReply, encodeHandOverResult(1));
        EXPECT_TRUE(idle.closedByServer());
        const auto secondReply =
            whileServing<std::optional<std::string>>([&] { return second.receiveUntilClosed(); });
        EXPECT_EQ(secondReply, encodeHandOverResult(1));
        EXPECT_EQ(::access(socketPath_.c_str(), F_OK), 0) << "the socket file stays";
    }
    const auto later = whileServing<std::optional<std::int32_t>>([&] {
        return sendHandOver(socketPath_, {0, "later"}, ClientTimeoutMs);
    });
    EXPECT_EQ(later, 1);
    ASSERT_EQ(received_.size(), 3u);
    EXPECT_EQ(received_[0].path, "in place of the idle one");
    EXPECT_EQ(received_[1].path, "after the first");
}

// A socket file that a killed copy left behind: bound, never listened on, not removed.
void leaveStaleSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST_F(HandOverServerTest, SocketIsOwnerOnlyReplacesAStaleOneAndGoesWithTheServer) {
    leaveStaleSocket(socketPath_);
    {
        HandOverServer server([](const HandOver&) { return 1; });
        server.listen(socketPath_);
        struct stat st {};
        ASSERT_EQ(::lstat(socketPath_.c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        const auto answer = whileServing<std::optional<std::int32_t>>([&] {
            return sendHandOver(socketPath_, {0, "x"}, ClientTimeoutMs);
        });
        EXPECT_EQ(answer, 1);
    }
    EXPECT_NE(::access(socketPath_.c_str(), F_OK), 0);
}

int errorCodeOf(const std::function<void()>& action, const std::string& path) {
    try {
        action();
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        return e.code().value();
    }
    return 0;
}

TEST_F(HandOverServerTest, FailuresCarryTheSystemsReason) {
    const std::string inMissingFolder = folder_.file("missing/s");
    EXPECT_EQ(errorCodeOf([&] { server_.listen(inMissingFolder); }, inMissingFolder), ENOENT);

    // Something that is not a socket is never removed to make room.
    const std::string plainFile = folder_.file("plain");
    ASSERT_TRUE(QFile(QString::fromStdString(plainFile)).open(QIODevice::WriteOnly));
    HandOverServer other([](const HandOver&) { return 1; });
    EXPECT_EQ(errorCodeOf([&] { other.listen(plainFile); }, plainFile), EADDRINUSE);
    EXPECT_EQ(::access(plainFile.c_str(), F_OK), 0);

    EXPECT_EQ(errorCodeOf([&] { sendHandOver(folder_.file("none"), {}); }, folder_.file("none")),
              ENOENT);
    const std::string stale = folder_.file("stale");
    leaveStaleSocket(stale);
    EXPECT_EQ(errorCodeOf([&] { sendHandOver(stale, {}); }, stale), ECONNREFUSED);
}

TEST_F(HandOverServerTest, AnotherUserIsRefusedEvenWhenTheFileWouldLetHimIn) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    server_.listen(socketPath_);
    // Open the folder and the socket to everybody, so that only the credential check is left.
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(socketPath_.c_str(), 0666), 0);

    const std::string message = encodeHandOver({0, "from another user"});
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only system calls from here on: the child of a threaded process.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(10);
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(socketPath_);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::_exit(11);
        }
        ::send(fd, message.data(), message.size(), MSG_NOSIGNAL);
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ClientTimeoutMs) <= 0) {
            ::_exit(12);
        }
        char answer[4];
        ::_exit(::recv(fd, answer, sizeof answer, 0) > 0 ? 13 : 0);
    }

    int status = 0;
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * ClientTimeoutMs);
    pid_t done = 0;
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the other user's sender did not finish";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no user switch, 11: no connection, "
                                         "12: never closed, 13: answered";
    EXPECT_TRUE(received_.empty());
}

TEST(peerIsThisUser, TrueForOurOwnConnectionFalseForNoSocket) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    EXPECT_TRUE(peerIsThisUser(fds[0]));
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_FALSE(peerIsThisUser(-1));
}

TEST(sendHandOver, AnAnswerThatDoesNotComeInTimeIsAnErrorNamingTheSocket) {
    TempFolder folder;
    const std::string path = folder.file("silent");
    // Takes the connection and the bytes (the system does that for it) but never answers.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(errorCodeOf([&] { sendHandOver(path, {0, "x"}, 300); }, path), ETIMEDOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
    ::close(listener);
}

TEST(sendHandOver, TellsNothingToAListenerOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    TempFolder folder;
    const std::string path = folder.file("squatted");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    const sockaddr_un address = addressOf(path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The listener's credentials are taken when it starts listening: do that as nobody.
    ASSERT_EQ(::seteuid(65534), 0);
    const int listened = ::listen(listener, 4);
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(listened, 0);

    try {
        sendHandOver(path, {0, "/home/someone/private.txt"}, ClientTimeoutMs);
        ADD_FAILURE() << "sent to another user's listener";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code().value(), EACCES);
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // The connection was made and closed with not one byte sent.
    const int accepted = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    char byte = 0;
    EXPECT_EQ(::recv(accepted, &byte, 1, 0), 0);
    ::close(accepted);
    ::close(listener);
}

} // namespace
