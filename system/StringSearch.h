// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// 1-based position of the first occurrence of sub in text that begins at or after start, ASCII
// A-Z folded (other bytes compare as they are); 0 when there is none. A start behind the last
// possible start is pulled back onto it.
int findFrom(std::string_view sub, std::string_view text, int start);

// Cuts text at the first occurrence of delimiter (ASCII case ignored). Front and back are
// written only when the delimiter is found.
void splitAtFirst(std::string_view text, std::string_view delimiter, std::string& front,
                  std::string& back);
