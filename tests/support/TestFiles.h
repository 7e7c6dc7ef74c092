// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// Finds fixtures by name and moves whole files between disk and memory in binary mode, so line
// ends, NULs and ill-formed bytes stay as they are. An unreadable path gives an empty string.
inline std::string fixturePath(const std::string& name) {
    return std::string(DOCUMENT_FIXTURES) + "/" + name;
}

inline std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeRaw(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
