// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Bytes 1 to 255 in a fixed pseudo-random order: binary content that no NUL cuts short, so
// every byte reaches the decoders, the cleanup and the statistics.
inline std::string binaryWithoutNul(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(1 + (seed >> 24) % 255);
    }
    return bytes;
}
