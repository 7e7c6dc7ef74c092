// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/FileDescriptor.h"
#include "system/HandOverMessage.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace platform {

class HandOverConnection;

// The running copy's end of the hand-over: a local socket that only this user can reach.
// Connections are read as their bytes arrive, each with its own buffer, so a sender that stops
// half-way never holds up the program; it is dropped when its time runs out. Every complete
// hand-over goes to the handler on the thread of this object, from its event loop, and the
// handler's result is sent back; the sender waits for it, so a handler should answer at once
// and leave slow work (and dialogs) to a queued call. A handler that runs an event loop all
// the same is safe: a sender that goes away meanwhile gets no answer. Oversized, malformed and
// cut-off hand-overs are dropped without the handler.
//
// However many senders come, and whatever they hold back, the server stays reachable: the
// connections open at once and the bytes of their unfinished messages are bounded, the oldest
// unfinished sender making room for a new one, and a failure to take a connection (no file
// descriptor left, among others) never ends the listening.
class HandOverServer : public QObject {
public:
    using Handler = std::function<std::int32_t(const HandOver&)>;

    // A real hand-over is a command line; a few dozen senders at once is already an attack.
    static constexpr std::size_t DefaultMaxConnections = 64;
    // Room for four of the largest messages at once.
    static constexpr std::size_t DefaultMaxPendingBytes =
        4 * (MaxHandOverText + HandOverHeaderSize);

    explicit HandOverServer(Handler handler, QObject* parent = nullptr);
    ~HandOverServer() override; // stops listening and removes the socket file

    // Listens on a socket file at path, mode 0600, replacing a socket left behind by a copy
    // that has ended (the caller holds the instance lock, so no running copy owns it).
    // Raises std::system_error with the operating system's reason.
    void listen(const std::string& path);

    // How long a connection may take to deliver its whole message.
    void setReceiveTimeout(int ms) { receiveTimeoutMs_ = ms; }
    // How many connections may be open at once; a new one beyond it drops the oldest that is
    // still sending (or is refused when every open one has sent its message).
    void setMaxConnections(std::size_t count) { maxConnections_ = count; }
    // How many bytes the unfinished messages may hold together; beyond it the oldest senders
    // are dropped until they fit.
    void setMaxPendingBytes(std::size_t bytes) { maxPendingBytes_ = bytes; }

private:
    friend class HandOverConnection;

    void openSocket(const std::string& path);
    void acceptPending();
    void take(int fd);
    // Drops the oldest connection that is still sending; false when there is none.
    bool dropOldestSender();
    // Called by a connection whose unfinished message grew.
    void boundPendingBytes();
    // Takes connections again a little later: the reason they could not be taken may pass.
    void retryLater(int ms);
    void listenAgain();

    Handler handler_;
    std::string path_;
    FileDescriptor listener_{-1};
    QSocketNotifier* notifier_ = nullptr;                   // child, for listener_
    QTimer* retryTimer_;                                    // child
    std::vector<QPointer<HandOverConnection>> connections_; // oldest first
    int receiveTimeoutMs_ = 5000;
    std::size_t maxConnections_ = DefaultMaxConnections;
    std::size_t maxPendingBytes_ = DefaultMaxPendingBytes;
};

} // namespace platform
