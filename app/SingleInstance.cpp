// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "app/CommandLineArguments.h"
#include "system/TextFile.h"

#include "gui/HandOverServer.h"
#include "system/HandOverClient.h"
#include "system/LockFile.h"
#include "system/RuntimeFolder.h"

#include <QCoreApplication>
#include <QPointer>

#include <cerrno>
#include <iostream>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace {

// Shared by every start of the program, so that they find each other.
constexpr const char* UniqueApplicationName = "Unique application name";
constexpr const char* GuardClassName = "TInstanceManager";

// How long a later start waits for its turn to hand over.
constexpr int OwnershipWaitMs = 5000;
// How long it waits for the running copy's answer. The running copy answers as soon as its
// event loop takes the hand-over, so only a copy that is hung, or busy with one long piece of
// work, takes longer; the later start then says so rather than wait on it for ever.
constexpr int AnswerWaitMs = 10000;

std::string fileNameOf(std::string name) {
    for (char& c : name) {
        if (c == ' ') {
            c = '-';
        }
    }
    return name;
}

} // namespace

// The running copy's guard: the instance lock and the hand-over socket, from start() to the
// object's end. The server belongs to the application object, so it never outlives the event
// loop it depends on.
struct SingleInstance::Guard {
    platform::LockFile instanceLock;
    QPointer<platform::HandOverServer> server;
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    // The socket goes before the lock, so a new copy never finds our socket file unowned.
    if (guard_) {
        delete guard_->server.data();
        guard_.reset();
    }
}

GuardPaths guardPathsIn(const std::string& runtimeFolder) {
    const std::string base = runtimeFolder + "/" + fileNameOf(UniqueApplicationName) + "." +
                             GuardClassName + "." + std::to_string(::geteuid());
    return {base + ".lock", base + ".handover.lock", base + ".socket"};
}

platform::HandOver handOverOf(const std::vector<std::string>& args) {
    platform::HandOver handOver;
    if (const std::optional<std::string> path = pathArgument(args)) {
        const std::string absolute = absolutePathArgument(*path);
        handOver.path = absolute != *path && platform::pathExists(absolute) ? absolute : *path;
    }
    return handOver;
}

std::int32_t SingleInstance::receiveHandOver(const platform::HandOver& handOver) {
    if (handOver.version != platform::HandOverVersion) {
        std::cerr << "Proselyn: a later start sent a hand-over of version " << handOver.version
                  << ", but this copy reads version " << platform::HandOverVersion
                  << " only; it was refused, and that start goes on as a copy of its own\n";
        return 0;
    }
    if (handOver.path.find('\0') != std::string::npos) {
        std::cerr << "Proselyn: a later start sent a hand-over whose path holds a zero byte, "
                     "which no path can; it was refused\n";
        return 0;
    }
    emit handOverReceived(handOver.path);
    return 1;
}

bool SingleInstance::isRunningCopy() const {
    return guard_ != nullptr;
}

std::optional<int> SingleInstance::start(int argc, char** argv) {
    if (isRunningCopy()) {
        return std::nullopt; // already the running copy; handing over to itself would block
    }
    try {
        const GuardPaths paths =
            guardPathsIn(platform::perUserRuntimeFolder(guardPathsIn("").socket.size()));

        // Every decision is taken while holding the hand-over lock. A later start that cannot
        // get it in time hands nothing over and says so: another start is still waiting on a
        // busy running copy, and one more window would not help.
        auto ownership = platform::LockFile::acquire(paths.handOverLock, OwnershipWaitMs);
        if (!ownership) {
            throw std::system_error(ETIMEDOUT, std::generic_category(),
                                    "Another start is still handing over to the running copy; "
                                    "nothing was handed over");
        }

        if (auto instanceLock = platform::LockFile::acquire(paths.instanceLock, 0)) {
            auto server = std::make_unique<platform::HandOverServer>(
                [this](const platform::HandOver& h) { return receiveHandOver(h); });
            server->listen(paths.socket);
            server->setParent(QCoreApplication::instance());
            guard_ = std::make_unique<Guard>(Guard{std::move(*instanceLock), server.release()});
            return std::nullopt; // the ownership is released as it goes out of scope
        }

        // A copy is running.
        const auto result = platform::sendHandOver(
            paths.socket, handOverOf(std::vector<std::string>(argv, argv + argc)), AnswerWaitMs);
        if (result && *result > 0) {
            return 0;
        }
        // Refused (a running copy of another release, say): go on as an independent copy,
        // without a guard.
        std::cerr << "Proselyn: the running copy did not take the hand-over; this one starts "
                     "on its own\n";
        return std::nullopt;
    } catch (const std::system_error& e) {
        failure_ = "Proselyn cannot start: " + std::string(e.what()) + " (error " +
                   std::to_string(e.code().value()) + ")";
        std::cerr << failure_ << '\n';
        return 1;
    }
}
