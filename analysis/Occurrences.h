// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A line that holds the word looked for: for a classic word from its first whole-word
// occurrence on, for a standard word (StandardOccurrences.h) whole.
struct OccurrenceLine {
    std::int32_t lineNumber = 0; // from 1
    std::string text;            // the line, from the word on or whole (UTF-8)
    // The byte offsets in text where the word stands as a whole word, for highlighting.
    std::vector<std::size_t> wordStarts;
    // How long each occurrence is, one for each start, where a spelling can differ in length
    // from the word looked for (the standard words: "don’t" for "don't"); empty when every
    // occurrence is as long as the word.
    std::vector<std::size_t> wordLengths;

    bool operator==(const OccurrenceLine&) const = default;
};

// The first limit lines of joinedText (UTF-8, every line followed by LF) that hold word as a
// whole word, ASCII case ignored: a word character (WordLists.h) neither just before nor just
// after. Every byte of a character beyond ASCII is no word character, as the classic rules see
// such a character, and a word beyond ASCII is found only where the text has it byte for byte.
std::vector<OccurrenceLine> findOccurrences(std::string_view joinedText, std::string_view word,
                                            std::int32_t limit);
