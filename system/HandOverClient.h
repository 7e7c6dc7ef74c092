// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/HandOverMessage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A later start's end of the hand-over. Blocking, and needs no event loop.
//
// Sends one hand-over to the socket at path and waits up to answerTimeoutMs (-1: as long as it
// takes) for the answer. nullopt when the running copy closed the connection without an answer
// (it dropped the hand-over). Raises std::system_error with the operating system's reason when
// no running copy listens at path; with EACCES, before anything is sent, when the listener is a
// process of another user; and with ETIMEDOUT when the answer did not come in time (the running
// copy may still take the hand-over later).
std::optional<std::int32_t> sendHandOver(const std::string& path, const HandOver& handOver,
                                         int answerTimeoutMs = -1);

} // namespace platform
