// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The hand-over from a later start of the program to the running copy, as bytes on the local
// socket: a 32-bit version of the message, a 32-bit byte count and that many bytes of the path
// to open, answered with a signed 32-bit result. All integers are little-endian.
namespace platform {

// The version this program sends and reads. A message of any other version comes from another
// release of the program (an older one sent a command line in its place) and is refused.
inline constexpr std::uint32_t HandOverVersion = 1;

struct HandOver {
    std::uint32_t version = HandOverVersion;
    // The document or folder to open, absolute, the bytes exactly as the file system has them
    // (no terminating zero); empty when there is none and the window only comes to the front.
    std::string path;

    bool operator==(const HandOver&) const = default;
};

inline constexpr std::size_t HandOverHeaderSize = 8;
inline constexpr std::size_t HandOverResultSize = 4;
// The most bytes of path a running copy accepts; a path never comes near it.
inline constexpr std::uint32_t MaxHandOverText = 1u << 20;

std::string encodeHandOver(const HandOver& handOver);

enum class HandOverStatus {
    Incomplete, // the bytes so far are the start of a valid message
    Complete,   // exactly one message
    Oversized,  // the announced text exceeds the limit
    Malformed,  // bytes beyond the message
};

struct DecodedHandOver {
    HandOverStatus status = HandOverStatus::Incomplete;
    HandOver handOver; // set when Complete
};

// Looks at the bytes a connection has sent so far.
DecodedHandOver decodeHandOver(std::string_view bytes, std::uint32_t maxText = MaxHandOverText);

// The whole of what a connection sent: the hand-over, or nullopt for anything else (nothing,
// a cut-off message, an oversized or malformed one).
std::optional<HandOver> decodeCompleteHandOver(std::string_view bytes,
                                               std::uint32_t maxText = MaxHandOverText);

std::string encodeHandOverResult(std::int32_t result);
// nullopt unless bytes are exactly one result.
std::optional<std::int32_t> decodeHandOverResult(std::string_view bytes);

} // namespace platform
