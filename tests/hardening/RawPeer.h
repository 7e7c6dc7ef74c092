// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A sender on the hand-over socket that behaves as badly as a test needs: it sends any bytes,
// stops half-way, or never closes. Blocking calls give up after timeoutMs, so no test waits
// for ever.
class RawPeer {
public:
    RawPeer(const std::string& socketPath, int timeoutMs);
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer();

    bool connected() const { return fd_ >= 0; }
    // Sends as much of bytes as the other end takes; returns how much that was. Stops at the
    // first failure (the other end closed) or when the time runs out.
    std::size_t send(std::string_view bytes);
    // Tells the other end that nothing more comes.
    void endSending();
    // Everything the other end sends until it closes; nullopt when it does not close in time.
    std::optional<std::string> receiveUntilClosed();
    // Whether the other end has closed the connection, without waiting.
    bool closedByOtherEnd() const;

private:
    int fd_ = -1;
};
