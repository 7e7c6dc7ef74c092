// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/HandOverServer.h"

#include "system/PeerCredentials.h"

#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

// One sender: collects its bytes until they make a whole message, answers it once, and then
// lets the connection close.
//
// The handler runs from a queued call, never inside the socket's own signals, and may run an
// event loop of its own (a message box does). Meanwhile the sender may go away and the server
// may end; the connection then stays until the handler is back, and only what still exists is
// touched afterwards.
class HandOverConnection : public QObject {
public:
    // arrived: what the sender had sent by the time it was taken.
    HandOverConnection(QLocalSocket* socket, HandOverServer* server, std::string_view arrived)
        : QObject(server), server_(server), socket_(socket), timer_(new QTimer(this)),
          handler_(server->handler_) {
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
        timer_->start(server->receiveTimeoutMs_);
        absorb(arrived);
        // Bytes that arrived before the signals were connected.
        QMetaObject::invokeMethod(
            this, [this] { readAvailable(); }, Qt::QueuedConnection);
    }

    // Still waiting for the rest of its message: the kind of connection that may be dropped to
    // make room.
    bool isSending() const { return state_ == State::Reading; }
    bool isOpen() const { return state_ != State::Dropped; }
    std::size_t pendingBytes() const { return buffer_.size(); }

    void drop() {
        if (state_ == State::Dropped) {
            return;
        }
        state_ = State::Dropped;
        buffer_ = std::string(); // its memory goes now, not with the object
        timer_->stop();
        socket_->abort(); // the descriptor too
        deleteLater();
    }

private:
    enum class State { Reading, Taken, Answered, Dropped };

    void readAvailable() {
        if (state_ != State::Reading) {
            return;
        }
        const QByteArray chunk = socket_->readAll();
        absorb(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
    }

    void absorb(std::string_view chunk) {
        if (state_ != State::Reading) {
            return;
        }
        buffer_.append(chunk);
        const DecodedHandOver decoded = decodeHandOver(buffer_);
        switch (decoded.status) {
        case HandOverStatus::Incomplete:
            if (!chunk.empty()) {
                server_->boundPendingBytes(); // may drop this very connection
            }
            return;
        case HandOverStatus::Oversized:
        case HandOverStatus::Malformed:
            drop();
            return;
        case HandOverStatus::Complete:
            state_ = State::Taken;
            timer_->stop();
            buffer_ = std::string();
            QMetaObject::invokeMethod(
                this, [this, handOver = decoded.handOver] { answer(handOver); },
                Qt::QueuedConnection);
            return;
        }
    }

    void answer(const HandOver& handOver) {
        const QPointer<HandOverConnection> alive(this);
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

    HandOverServer* server_; // the parent
    QLocalSocket* socket_;
    QTimer* timer_;
    HandOverServer::Handler handler_;
    std::string buffer_;
    State state_ = State::Reading;
};

namespace {

// What a sender has sent so far, read at once: a message that is there already is taken
// whole before anything else can happen, so that no later sender can push it out unread. At
// most one byte more than the largest message, which is enough to refuse it.
std::string bytesWaitingOn(int fd) {
    std::string bytes;
    char chunk[65536];
    while (bytes.size() <= MaxHandOverText + HandOverHeaderSize) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            bytes.append(chunk, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break; // nothing more now, or the sender closed (the socket will say so)
        }
    }
    return bytes;
}

std::system_error errnoError(int err, const std::string& path) {
    return std::system_error(err, std::generic_category(),
                             "Cannot create the hand-over socket \"" + path + "\"");
}

} // namespace

HandOverServer::HandOverServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), retryTimer_(new QTimer(this)) {
    retryTimer_->setSingleShot(true);
    connect(retryTimer_, &QTimer::timeout, this, [this] {
        if (listener_.get() < 0) {
            listenAgain();
        } else {
            notifier_->setEnabled(true); // and whatever waits is taken at once
        }
    });
}

HandOverServer::~HandOverServer() {
    delete notifier_; // before the descriptor it watches
    listener_ = FileDescriptor(-1);
    if (!path_.empty()) {
        ::unlink(path_.c_str());
    }
}

void HandOverServer::listen(const std::string& path) {
    openSocket(path);
    path_ = path;
}

void HandOverServer::openSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        throw errnoError(ENAMETOOLONG, path);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    // The socket is made here rather than by QLocalServer so that every failure carries the
    // operating system's own reason, so that it is owner-only before anyone can connect, and
    // so that a failure to take a connection is ours to handle: QLocalServer closes for good.
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0) {
        throw errnoError(errno, path);
    }
    auto fail = [&](int err, bool created) {
        if (created) {
            ::unlink(path.c_str());
        }
        return errnoError(err, path);
    };

    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
        ::unlink(path.c_str()); // left behind by a copy that was killed, or our own before
    }
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw fail(errno, false);
    }
    // Until listen() runs, connections are refused, so nobody gets in before the mode is set.
    if (::chmod(path.c_str(), 0600) != 0) {
        throw fail(errno, true);
    }
    if (::listen(fd.get(), SOMAXCONN) != 0) {
        throw fail(errno, true);
    }
    delete notifier_;
    listener_ = std::move(fd);
    notifier_ = new QSocketNotifier(listener_.get(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { acceptPending(); });
}

void HandOverServer::acceptPending() {
    // A few at a time: the ones taken read their bytes before more come in, so a sender whose
    // message is there already is answered, never pushed out by a crowd behind it. The
    // notifier brings the rest.
    constexpr int Batch = 8;
    for (int taken = 0; taken < Batch;) {
        const int fd = ::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            take(fd);
            ++taken;
            continue;
        }
        switch (errno) {
        case EAGAIN:
            return; // all taken
        case EINTR:
        case ECONNABORTED:
        case EPROTO:
        case EPERM:
            continue; // that one sender is gone; the next may be fine
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM:
            // No room for one more connection. The oldest unfinished sender gives way (not one
            // taken just now, which has not been read yet); when none is left, the waiting ones
            // stay queued until there is room again, and the notifier, which would report them
            // again at once, rests meanwhile.
            if (taken == 0 && dropOldestSender()) {
                continue;
            }
            if (taken == 0) {
                notifier_->setEnabled(false);
                retryLater(100);
            }
            return;
        default:
            // The listening socket itself has failed: a new one on the same path.
            listenAgain();
            return;
        }
    }
}

void HandOverServer::take(int fd) {
    if (!peerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    std::erase_if(connections_,
                  [](const QPointer<HandOverConnection>& c) { return c.isNull() || !c->isOpen(); });
    if (connections_.size() >= maxConnections_ && !dropOldestSender()) {
        ::close(fd); // every one is being answered: this sender may try again
        return;
    }
    const std::string arrived = bytesWaitingOn(fd);
    auto* socket = new QLocalSocket;
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        delete socket;
        return;
    }
    connections_.emplace_back(new HandOverConnection(socket, this, arrived));
    boundPendingBytes();
}

bool HandOverServer::dropOldestSender() {
    for (const QPointer<HandOverConnection>& c : connections_) {
        if (c && c->isSending()) {
            c->drop();
            return true;
        }
    }
    return false;
}

void HandOverServer::boundPendingBytes() {
    const auto pending = [this] {
        std::size_t total = 0;
        for (const QPointer<HandOverConnection>& c : connections_) {
            total += c ? c->pendingBytes() : 0;
        }
        return total;
    };
    while (pending() > maxPendingBytes_ && dropOldestSender()) {
    }
}

void HandOverServer::retryLater(int ms) {
    if (!retryTimer_->isActive()) {
        retryTimer_->start(ms);
    }
}

void HandOverServer::listenAgain() {
    delete notifier_;
    notifier_ = nullptr;
    listener_ = FileDescriptor(-1);
    try {
        openSocket(path_);
    } catch (const std::system_error&) {
        retryLater(1000); // the reason (no descriptor left, say) may pass
    }
}

} // namespace platform
