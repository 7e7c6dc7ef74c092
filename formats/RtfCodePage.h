// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

namespace platform {

// For a single-byte Windows or DOS code page, the Windows-1252 byte ("?" where it has none)
// for each of its 256 bytes. nullopt when ICU does not know the code page; bytes of a
// multi-byte code page above 127 all become "?", since one byte alone means nothing there.
std::optional<std::array<char, 256>> codePageToCp1252Table(int codePage);

} // namespace platform
