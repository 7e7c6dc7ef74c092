// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A 32-bit decimal integer that fills text exactly, with an optional sign ("+12", "-3");
// nothing for anything else (blanks, a second sign, out of range).
std::optional<std::int32_t> readInt32(std::string_view text);

} // namespace platform
