#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One copy of the program at a time. A later start hands its command line to the running copy,
// which calls InstanceCallback, and ends.
//
// Stand-ins for the named mutex and the hidden window, all in the per-user runtime folder:
//  - "<name>.lock": held (flock) by the running copy for as long as it runs; the kernel drops
//    it when the process dies, so a crash never blocks later starts;
//  - "<name>.handover.lock": the mutex's ownership, held by the first copy until it listens and
//    by a later start while it hands over, so later starts take turns;
//  - "<name>.socket": the hand-over socket (owner-only, peers checked by credentials).

// Called on every hand-over received; set by the main window. Runs on the user-interface thread.
extern std::function<void()> InstanceCallback;
// The last hand-over received (text and number); nothing else in the program reads them.
extern std::string LastHandOverText;
extern std::uint32_t LastHandOverNumber;

// The guard. main() calls it right after constructing the QApplication (the running copy's
// socket needs the application's event loop; the later start's side needs none) and before
// creating any window. nullopt: this process goes on (as the running copy, or as an independent
// copy when the running copy refused the hand-over). Otherwise main() returns the value at
// once: 0 after a hand-over, non-zero after a failure whose reason went to stderr. Calling it
// again in the running copy changes nothing.
std::optional<int> InitInstanceManager(int argc, char** argv);

// Stops receiving hand-overs, frees the lock and forgets the last hand-over text. main() calls
// it before the QApplication goes away; calling it again does nothing.
void FinalizeInstanceManager();

// Whether this copy receives hand-overs (it is the running copy).
bool HasGuardWindow();

// Handles one received hand-over: stores it, calls InstanceCallback when set, answers 1.
std::int32_t ReceiveHandOver(std::uint32_t number, const std::string& text);

// The process's command line rebuilt from argv: the program path in double quotes, then each
// argument after one blank, in double quotes when it holds a blank.
std::string CommandLineFromArgs(const std::vector<std::string>& args);

// The three files of the guard for this user in runtimeFolder.
struct GuardPaths {
    std::string instanceLock;
    std::string handOverLock;
    std::string socket;
};
GuardPaths GuardPathsIn(const std::string& runtimeFolder);
