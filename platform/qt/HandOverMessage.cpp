/*
 * Turns hand-over messages and their 32-bit results into byte strings and back. A message is the
 * data value, the text's length in bytes and then the text, with both numbers least significant
 * byte first whatever the machine's own order. The decoder looks at all the bytes received so far:
 * too few give a default-constructed DecodedHandOver, while a length over the limit or bytes left
 * over get a status of their own.
 */
#include "HandOverMessage.h"

namespace platform {
namespace {

// 0x01020304 goes out as the bytes 04 03 02 01.
void PutUint32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

std::uint32_t GetUint32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over
        // the higher bits where char is signed.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

} // namespace

std::string EncodeHandOver(const HandOver& handOver) {
    std::string out;
    out.reserve(HandOverHeaderSize + handOver.text.size());
    PutUint32(out, handOver.data);
    PutUint32(out, static_cast<std::uint32_t>(handOver.text.size()));
    out += handOver.text;
    return out;
}

DecodedHandOver DecodeHandOver(std::string_view bytes, std::uint32_t maxText) {
    if (bytes.size() < HandOverHeaderSize) {
        return {};
    }
    const std::uint32_t count = GetUint32(bytes, 4);
    // Tested before the text has arrived, so an excessive length is refused from the header alone.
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
    return {HandOverStatus::Complete,
            {GetUint32(bytes, 0), std::string(bytes.substr(HandOverHeaderSize, count))}};
}

std::optional<HandOver> DecodeCompleteHandOver(std::string_view bytes, std::uint32_t maxText) {
    DecodedHandOver decoded = DecodeHandOver(bytes, maxText);
    if (decoded.status != HandOverStatus::Complete) {
        return std::nullopt;
    }
    return std::move(decoded.handOver);
}

std::string EncodeHandOverResult(std::int32_t result) {
    std::string out;
    PutUint32(out, static_cast<std::uint32_t>(result));
    return out;
}

std::optional<std::int32_t> DecodeHandOverResult(std::string_view bytes) {
    if (bytes.size() != HandOverResultSize) {
        return std::nullopt;
    }
    // Negative results survive the trip: -1 travels as four FF bytes.
    return static_cast<std::int32_t>(GetUint32(bytes, 0));
}

} // namespace platform
