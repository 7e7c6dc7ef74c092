// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Word characters: A-Z, a-z, 0-9, apostrophe, hyphen-minus and grave accent.
bool isWordChar(unsigned char c);

// The words used twice or more: "word - count" lines, each followed by CR LF.
struct WordLists {
    std::string aToZ;        // by word
    std::string byFrequency; // most frequent first
};
// Word lists of a joined text (every line followed by CR LF).
WordLists computeWordLists(std::string_view joinedText);

// A line of a word list, "word - count", taken apart at its first " - ". A line without one,
// or whose count is no 32-bit decimal integer, raises std::invalid_argument naming the line.
struct WordAndCount {
    std::string word;
    std::int32_t count = 0;
};
WordAndCount splitWordListLine(std::string_view line);
