// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/Occurrences.h"

// The lines of joinedText (UTF-8, every line followed by LF) that hold word as a standard
// word: a word segment of the standard measurement whose key (wordKey: case folded, NFC,
// typographic apostrophe as the straight one) is word, as the standard word counts list it. So
// "don't" finds "don’t" and "Don't", and "cat" is not found in "cat's" or "concatenate". Each
// line is whole, so that what comes before the word is there to read; wordStarts and
// wordLengths are UTF-8 byte offsets and lengths in it, since a spelling can be longer or
// shorter than its key. At most limit lines. Throws std::runtime_error when ICU's data cannot
// be had.
std::vector<OccurrenceLine> findStandardOccurrences(std::string_view joinedText,
                                                    std::string_view word, std::int32_t limit);
