// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// 1-based position of the first occurrence of sub in text that begins at or after start;
// 0 when there is none. Mode 0 folds only ASCII A-Z, mode 1 compares bytes, any other mode
// finds nothing. A start behind the last possible start is pulled back onto it.
int findFrom(std::string_view sub, std::string_view text, int start, std::uint8_t mode);

// Cuts text at the first occurrence of delimiter (ASCII case ignored). Front and back are
// written only when the delimiter is found.
void splitAtFirst(std::string_view text, std::string_view delimiter, std::string& front,
                  std::string& back);
