// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/HandOverMessage.h"

namespace platform {
namespace {

// Turns a hand-over and its answer into bytes and back. Both directions go through shifts, so the
// byte order of the machine does not matter. decodeHandOver judges whatever has arrived so far and
// can be called again as more comes in. decodeCompleteHandOver takes its verdict as final, so a
// message still incomplete counts as none.
void putUint32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

// The caller must have checked that four bytes start at this offset. The cast through unsigned
// char keeps a byte of 0x80 or more from spreading its sign over the higher bytes.
std::uint32_t getUint32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

} // namespace

std::string encodeHandOver(const HandOver& handOver) {
    std::string out;
    out.reserve(HandOverHeaderSize + handOver.path.size());
    putUint32(out, handOver.version);
    putUint32(out, static_cast<std::uint32_t>(handOver.path.size()));
    out += handOver.path;
    return out;
}

DecodedHandOver decodeHandOver(std::string_view bytes, std::uint32_t maxText) {
    if (bytes.size() < HandOverHeaderSize) {
        return {};
    }
    const std::uint32_t count = getUint32(bytes, 4);
    // Checked before the path is there, so the header alone is enough to refuse it.
    if (count > maxText) {
        return {HandOverStatus::Oversized, {}};
    }
    const std::size_t total = HandOverHeaderSize + count;
    if (bytes.size() < total) {
        return {};
    }
    if (bytes.size() > total) {
        return {HandOverStatus::Malformed, {}};
    }
    // The version is passed on as read, not compared with HandOverVersion.
    return {HandOverStatus::Complete,
            {getUint32(bytes, 0), std::string(bytes.substr(HandOverHeaderSize, count))}};
}

std::optional<HandOver> decodeCompleteHandOver(std::string_view bytes, std::uint32_t maxText) {
    DecodedHandOver decoded = decodeHandOver(bytes, maxText);
    if (decoded.status != HandOverStatus::Complete) {
        return std::nullopt;
    }
    return std::move(decoded.handOver);
}

std::string encodeHandOverResult(std::int32_t result) {
    std::string out;
    putUint32(out, static_cast<std::uint32_t>(result));
    return out;
}

std::optional<std::int32_t> decodeHandOverResult(std::string_view bytes) {
    if (bytes.size() != HandOverResultSize) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(getUint32(bytes, 0));
}

} // namespace platform
