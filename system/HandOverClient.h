#pragma once

#include "system/HandOverMessage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A later start's end of the hand-over. Blocking, and needs no event loop.
//
// Sends one hand-over to the socket at path and waits for the answer. By default it waits as
// long as it takes: the running copy answers when its user-interface thread gets to it, which
// may be after a long scan. nullopt when the running copy closed the connection without an
// answer (it dropped the hand-over) or the wait ran out. Raises std::system_error with the
// operating system's reason when no running copy listens at path, and with EACCES, before
// anything is sent, when the listener is a process of another user.
std::optional<std::int32_t> sendHandOver(const std::string& path, const HandOver& handOver,
                                         int answerTimeoutMs = -1);

} // namespace platform
