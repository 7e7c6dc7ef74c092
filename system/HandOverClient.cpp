// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HandOverClient.h"

#include "system/FileDescriptor.h"
#include "system/PeerCredentials.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// Passes a hand-over to a running copy of the program through a Unix stream socket and reads back
// an answer of fixed size. sendHandOver connects, checks that the peer belongs to this user, sends
// the encoded bytes, and then gathers the answer before a single deadline. Socket failures and a
// timeout are thrown as std::system_error, while a peer that goes away after the check gives
// nullopt, so a caller can tell the two apart.
std::system_error reachError(int err, const std::string& path) {
    return std::system_error(err, std::generic_category(),
                             "Cannot reach the running copy at \"" + path + "\"");
}

bool isPeerGone(int err) {
    return err == EPIPE || err == ECONNRESET;
}

// false when the peer went away before taking everything.
bool sendAll(int fd, const std::string& bytes, const std::string& path) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished peer into EPIPE; without it SIGPIPE would by default end
        // the process. send may take only part of the bytes, hence the loop.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (isPeerGone(errno)) {
                return false;
            }
            throw reachError(errno, path);
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Whole seconds read as seconds, anything else as milliseconds: 5000 gives "5 seconds", 1500 gives
// "1500 ms".
std::string duration(int ms) {
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds" : std::to_string(ms) + " ms";
}

// Waits for readable data; false when the time ran out.
bool waitReadable(int fd, int timeoutMs, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // poll waits without limit on -1, which is what a negative timeoutMs asks for.
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The time left is worked out anew in each round, so signals cannot stretch the wait;
            // past the deadline it is 0 and poll only takes a look.
            wait = static_cast<int>(std::max<long long>(0, left.count()));
        }
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r > 0) {
            return true;
        }
        if (r == 0) {
            return false;
        }
        if (errno != EINTR) {
            return true; // the read that follows reports the failure
        }
    }
}

} // namespace

std::optional<std::int32_t> sendHandOver(const std::string& path, const HandOver& handOver,
                                         int answerTimeoutMs) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the field is refused too, since the terminating zero needs a place.
    if (path.size() >= sizeof address.sun_path) {
        throw reachError(ENAMETOOLONG, path);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) {
        throw reachError(errno, path);
    }
    int r = 0;
    do {
        r = ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        throw reachError(errno, path);
    }
    // The command line may name private documents: tell it only to our own running copy, not
    // to whoever managed to listen at the path.
    if (!peerIsThisUser(socket.get())) {
        throw std::system_error(EACCES, std::generic_category(),
                                "The program listening at \"" + path +
                                    "\" is not the running copy of this user");
    }

    if (!sendAll(socket.get(), encodeHandOver(handOver), path)) {
        return std::nullopt;
    }

    // One deadline covers the whole answer, however many pieces it comes in.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, answerTimeoutMs));
    std::string answer;
    char buffer[HandOverResultSize];
    while (answer.size() < HandOverResultSize) {
        if (!waitReadable(socket.get(), answerTimeoutMs, deadline)) {
            throw std::system_error(ETIMEDOUT, std::generic_category(),
                                    "The running copy at \"" + path + "\" did not answer within " +
                                        duration(answerTimeoutMs) +
                                        "; it may still take the hand-over once it is free");
        }
        // Asking only for the bytes still missing keeps the answer from growing past
        // HandOverResultSize.
        const ssize_t n = ::recv(socket.get(), buffer, HandOverResultSize - answer.size(), 0);
        // The peer closed the connection before its answer was complete.
        if (n == 0) {
            return std::nullopt;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (isPeerGone(errno)) {
                return std::nullopt;
            }
            throw reachError(errno, path);
        }
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return decodeHandOverResult(answer);
}

} // namespace platform
