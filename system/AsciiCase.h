// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Folding of the ASCII capitals only: the program's words and extensions are compared this
// way, whatever the locale, and bytes of 128 and above stay as they are.
constexpr char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The value of an ASCII hexadecimal digit, or -1 for any other byte.
constexpr int asciiHexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Eight bytes at once: in each byte below 128 that lies from 'A' to 'Z', the 0x20 bit is set.
constexpr std::uint64_t asciiLoweredEight(std::uint64_t eight) {
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x80 * Ones;
    const std::uint64_t low7 = eight & ~Highs;
    const std::uint64_t fromA = low7 + (0x80 - 'A') * Ones; // high bit: at least 'A'
    const std::uint64_t pastZ = low7 + (0x7F - 'Z') * Ones; // high bit: beyond 'Z'
    const std::uint64_t capitals = fromA & ~pastZ & ~eight & Highs;
    return eight | (capitals >> 2);
}

inline std::string asciiLowered(std::string_view text) {
    std::string lowered(text);
    // A document's whole text passes through here.
    std::size_t i = 0;
    for (; lowered.size() - i >= sizeof(std::uint64_t); i += sizeof(std::uint64_t)) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, lowered.data() + i, sizeof eight);
        eight = asciiLoweredEight(eight);
        std::memcpy(lowered.data() + i, &eight, sizeof eight);
    }
    for (; i < lowered.size(); ++i) {
        lowered[i] = asciiLower(lowered[i]);
    }
    return lowered;
}
