// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the .docx and .odt targets share: the bytes as a file of the kind's name, read by the
// package reader. Whatever comes in, the answer is UTF-8 text in the program's line form, no
// longer than the limit, or a FileError that names the file and says why.
#include "FuzzSupport.h"

#include "formats/PackageText.h"
#include "system/Encoding.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline int fuzzPackageReader(const std::uint8_t* data, std::size_t size, std::string_view fileName,
                             platform::PackageKind kind) {
    static const ScratchDir scratch;
    const std::string path = scratch.folder() + std::string(fileName);
    scratch.put(path, std::string_view(reinterpret_cast<const char*>(data), size));
    std::string text;
    try {
        text = platform::readPackageText(path, kind);
    } catch (const platform::FileError& error) {
        FUZZ_CHECK(error.path() == path);
        FUZZ_CHECK(!error.reason().empty());
        return 0;
    }
    FUZZ_CHECK(text.find('\r') == std::string::npos && (text.empty() || text.back() == '\n'));
    FUZZ_CHECK(platform::isValidUtf8(text));
    std::uint64_t characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    FUZZ_CHECK(characters <= platform::MaxPackageTextBytes + 2);
    return 0;
}
