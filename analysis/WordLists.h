// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Word characters: A-Z, a-z, 0-9, apostrophe, hyphen-minus and grave accent.
bool isWordChar(unsigned char c);

// A word of a list, in small letters (only ASCII letters, digits and marks make a classic
// word, so it reads the same in every encoding), and how often the text uses it.
struct WordCount {
    std::string word;
    std::int32_t count = 0;

    bool operator==(const WordCount&) const = default;
};

// The words used twice or more.
struct WordLists {
    std::vector<WordCount> aToZ;        // by word
    std::vector<WordCount> byFrequency; // most frequent first
};
// Word lists of a joined text (every line followed by LF).
WordLists computeWordLists(std::string_view joinedText);
