// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/HandOverMessage.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>

class QLocalServer;

namespace platform {

// The running copy's end of the hand-over: a local socket that only this user can reach.
// Connections are read as their bytes arrive, each with its own buffer, so a sender that stops
// half-way never holds up the program; it is dropped when its time runs out. Every complete
// hand-over goes to the handler on the thread of this object, from its event loop, and the
// handler's result is sent back; the sender waits for it, so a handler should answer at once
// and leave slow work (and dialogs) to a queued call. A handler that runs an event loop all
// the same is safe: a sender that goes away meanwhile gets no answer. Oversized, malformed and
// cut-off hand-overs are dropped without the handler.
class HandOverServer : public QObject {
public:
    using Handler = std::function<std::int32_t(const HandOver&)>;

    explicit HandOverServer(Handler handler, QObject* parent = nullptr);
    ~HandOverServer() override; // stops listening and removes the socket file

    // Listens on a socket file at path, mode 0600, replacing a socket left behind by a copy
    // that has ended (the caller holds the instance lock, so no running copy owns it).
    // Raises std::system_error with the operating system's reason.
    void listen(const std::string& path);

    // How long a connection may take to deliver its whole message.
    void setReceiveTimeout(int ms) { receiveTimeoutMs_ = ms; }

private:
    void acceptPending();

    Handler handler_;
    QLocalServer* server_; // child
    std::string path_;
    int receiveTimeoutMs_ = 5000;
};

} // namespace platform
