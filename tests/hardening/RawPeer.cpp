// SPDX-License-Identifier: GPL-3.0-or-later
#include "RawPeer.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// A bare client on a Unix stream socket that can send any bytes, stop half-way and watch how the
// other end reacts. The constructor gives up quietly when the path is too long or a call fails, so
// callers check the connection before relying on it. The time limits are set before connecting, so
// that they bound the connection attempt as well as later sends and receives.
RawPeer::RawPeer(const std::string& socketPath, int timeoutMs) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path) {
        return;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return;
    }
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawPeer::~RawPeer() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t RawPeer::send(std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a closed connection into an error; without it SIGPIPE would end the
        // test program. The caller then sees a count smaller than it asked for.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    return sent;
}

void RawPeer::endSending() {
    ::shutdown(fd_, SHUT_WR);
}

std::optional<std::string> RawPeer::receiveUntilClosed() {
    std::string received;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0) {
            received.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A reset also counts as closed: it can come when the other end closes with bytes still
        // unread.
        if (n == 0 || errno == ECONNRESET) {
            return received;
        }
        return std::nullopt; // time ran out
    }
}

bool RawPeer::closedByOtherEnd() const {
    char byte = 0;
    // Looks without waiting and without taking the byte, so a later receive still gets it.
    const ssize_t n = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}
