// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The occurrence listing of word in lines: "Line N:" and the line from the word on, for at
// most limit lines that hold word as a whole word (ASCII case ignored).
std::string computeOccurrenceText(const std::vector<std::string>& lines, std::string_view word,
                                  std::int32_t limit);
