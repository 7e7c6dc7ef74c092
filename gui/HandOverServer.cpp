// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/HandOverServer.h"

#include "system/PeerCredentials.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// One sender: collects its bytes until they make a whole message, answers it once, and then
// lets the connection close.
//
// The handler runs from a queued call, never inside the socket's own signals, and may run an
// event loop of its own (a message box does). Meanwhile the sender may go away and the server
// may end; the connection then stays until the handler is back, and only what still exists is
// touched afterwards.
class Connection : public QObject {
public:
    Connection(QLocalSocket* socket, HandOverServer::Handler handler, int timeoutMs,
               QObject* parent)
        : QObject(parent), socket_(socket), timer_(new QTimer(this)), handler_(std::move(handler)) {
        socket_->setParent(this);
        timer_->setSingleShot(true);
        connect(timer_, &QTimer::timeout, this, [this] { drop(); });
        connect(socket_, &QLocalSocket::readyRead, this, [this] { readAvailable(); });
        connect(socket_, &QLocalSocket::disconnected, this, [this] {
            readAvailable(); // bytes that came in together with the close
            if (state_ == State::Reading) {
                drop(); // a cut-off message
            } else if (state_ == State::Answered) {
                deleteLater();
            } // a message taken but not answered yet: answer() ends the connection
        });
        timer_->start(timeoutMs);
        // Bytes that arrived before the signals were connected.
        QMetaObject::invokeMethod(
            this, [this] { readAvailable(); }, Qt::QueuedConnection);
    }

private:
    enum class State { Reading, Taken, Answered, Dropped };

    void readAvailable() {
        if (state_ != State::Reading) {
            return;
        }
        const QByteArray chunk = socket_->readAll();
        buffer_.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        const DecodedHandOver decoded = decodeHandOver(buffer_);
        switch (decoded.status) {
        case HandOverStatus::Incomplete:
            return;
        case HandOverStatus::Oversized:
        case HandOverStatus::Malformed:
            drop();
            return;
        case HandOverStatus::Complete:
            state_ = State::Taken;
            timer_->stop();
            buffer_.clear();
            QMetaObject::invokeMethod(
                this, [this, handOver = decoded.handOver] { answer(handOver); },
                Qt::QueuedConnection);
            return;
        }
    }

    void answer(const HandOver& handOver) {
        const QPointer<Connection> alive(this);
        const HandOverServer::Handler handler = handler_; // outlives this object if need be
        std::int32_t result = 0;
        try {
            result = handler(handOver);
        } catch (...) {
            if (alive) {
                drop(); // the sender sees the connection close without an answer
            }
            throw;
        }
        if (!alive) {
            return; // the server ended meanwhile, and this connection with it
        }
        state_ = State::Answered;
        if (socket_->state() != QLocalSocket::ConnectedState) {
            deleteLater(); // the sender went away meanwhile: nobody to answer
            return;
        }
        const std::string answer = encodeHandOverResult(result);
        socket_->write(answer.data(), static_cast<qint64>(answer.size()));
        socket_->disconnectFromServer(); // closes once the answer has gone out
    }

    void drop() {
        if (state_ == State::Dropped) {
            return;
        }
        state_ = State::Dropped;
        timer_->stop();
        socket_->abort();
        deleteLater();
    }

    QLocalSocket* socket_;
    QTimer* timer_;
    HandOverServer::Handler handler_;
    std::string buffer_;
    State state_ = State::Reading;
};

std::system_error errnoError(int err, const std::string& path) {
    return std::system_error(err, std::generic_category(),
                             "Cannot create the hand-over socket \"" + path + "\"");
}

} // namespace

HandOverServer::HandOverServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this)) {
    connect(server_, &QLocalServer::newConnection, this, [this] { acceptPending(); });
}

HandOverServer::~HandOverServer() {
    server_->close();
    if (!path_.empty()) {
        ::unlink(path_.c_str()); // already gone when the server removed it itself
    }
}

void HandOverServer::listen(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        throw errnoError(ENAMETOOLONG, path);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    // The socket is made here rather than by QLocalServer so that every failure carries the
    // operating system's own reason, and so that it is owner-only before anyone can connect.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw errnoError(errno, path);
    }
    auto fail = [&](int err, bool created) {
        ::close(fd);
        if (created) {
            ::unlink(path.c_str());
        }
        return errnoError(err, path);
    };

    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
        ::unlink(path.c_str()); // left behind by a copy that was killed
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw fail(errno, false);
    }
    // Until listen() runs, connections are refused, so nobody gets in before the mode is set.
    if (::chmod(path.c_str(), 0600) != 0) {
        throw fail(errno, true);
    }
    if (::listen(fd, SOMAXCONN) != 0) {
        throw fail(errno, true);
    }
    if (!server_->listen(fd)) {
        throw fail(EINVAL, true);
    }
    path_ = path;
}

void HandOverServer::acceptPending() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!peerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        new Connection(socket, handler_, receiveTimeoutMs_, this);
    }
}

} // namespace platform
