#include "app/InstanceManager.h"

#include "platform/qt/HandOverClient.h"
#include "platform/qt/HandOverServer.h"
#include "platform/qt/LockFile.h"
#include "platform/qt/RuntimeFolder.h"

#include <QCoreApplication>
#include <QPointer>

#include <iostream>
#include <memory>
#include <system_error>

#include <unistd.h>

std::function<void()> InstanceCallback;
std::string LastHandOverText;
std::uint32_t LastHandOverNumber = 0;

namespace {

// Shared by every start of the program, so that they find each other.
constexpr const char* UniqueApplicationName = "Unique application name";
constexpr const char* GuardClassName = "TInstanceManager";

// How long a later start waits for its turn to hand over.
constexpr int OwnershipWaitMs = 5000;

// The running copy's guard: the instance lock and the hand-over socket. Its lifetime is this
// copy's, from InitInstanceManager to FinalizeInstanceManager. The server belongs to the
// application object, so it never outlives the event loop it depends on.
struct GuardWindow {
    platform::LockFile instanceLock;
    QPointer<platform::HandOverServer> server;
};

std::unique_ptr<GuardWindow>& TheGuardWindow() {
    static std::unique_ptr<GuardWindow> guard;
    return guard;
}

std::string FileNameOf(std::string name) {
    for (char& c : name) {
        if (c == ' ') {
            c = '-';
        }
    }
    return name;
}

} // namespace

GuardPaths GuardPathsIn(const std::string& runtimeFolder) {
    const std::string base = runtimeFolder + "/" + FileNameOf(UniqueApplicationName) + "." +
                             GuardClassName + "." + std::to_string(::geteuid());
    return {base + ".lock", base + ".handover.lock", base + ".socket"};
}

std::string CommandLineFromArgs(const std::vector<std::string>& args) {
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i > 0) {
            line += ' ';
        }
        if (i == 0 || arg.find(' ') != std::string::npos) {
            line += '"' + arg + '"';
        } else {
            line += arg;
        }
    }
    return line;
}

std::int32_t ReceiveHandOver(std::uint32_t number, const std::string& text) {
    LastHandOverText = text;
    LastHandOverNumber = number;
    if (InstanceCallback) {
        InstanceCallback();
    }
    return 1;
}

bool HasGuardWindow() {
    return TheGuardWindow() != nullptr;
}

std::optional<int> InitInstanceManager(int argc, char** argv) {
    if (HasGuardWindow()) {
        return std::nullopt; // already the running copy; handing over to itself would block
    }
    try {
        const GuardPaths paths = GuardPathsIn(platform::PerUserRuntimeFolder());

        // Every decision is taken while holding the hand-over lock: a later start that cannot
        // get it in time counts as handed over, as when the named mutex cannot be owned.
        auto ownership = platform::LockFile::Acquire(paths.handOverLock, OwnershipWaitMs);
        if (!ownership) {
            return 0;
        }

        if (auto instanceLock = platform::LockFile::Acquire(paths.instanceLock, 0)) {
            auto server = std::make_unique<platform::HandOverServer>(
                [](const platform::HandOver& h) { return ReceiveHandOver(h.data, h.text); });
            server->Listen(paths.socket);
            server->setParent(QCoreApplication::instance());
            TheGuardWindow() = std::make_unique<GuardWindow>(
                GuardWindow{std::move(*instanceLock), server.release()});
            return std::nullopt; // the ownership is released as it goes out of scope
        }

        // A copy is running.
        const std::vector<std::string> args(argv, argv + argc);
        const auto result = platform::SendHandOver(paths.socket, {0, CommandLineFromArgs(args)});
        if (result && *result > 0) {
            return 0;
        }
        return std::nullopt; // refused: go on as an independent copy, without a guard
    } catch (const std::system_error& e) {
        std::cerr << "Proselyn: " << e.what() << " (error " << e.code().value() << ")\n";
        return 1;
    }
}

void FinalizeInstanceManager() {
    // The socket goes before the lock, so a new copy never finds our socket file unowned.
    if (auto& guard = TheGuardWindow()) {
        delete guard->server.data();
        guard.reset();
    }
    LastHandOverText.clear();
}
