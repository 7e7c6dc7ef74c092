// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

namespace platform {

// For a single-byte Windows or DOS code page, the character each of its 256 bytes stands for
// (U+FFFD where it stands for none). nullopt when ICU does not know the code page; bytes of a
// multi-byte code page above 127 all become U+FFFD, since one byte alone means nothing there.
std::optional<std::array<char32_t, 256>> codePageToUnicodeTable(int codePage);

} // namespace platform
