// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the analysis library only (and its tests): the sentence boundaries that the rules of
// SentenceRules.h start from, and ICU's own iterator behind them.

#include "analysis/UnicodeSegmentsInternal.h"

#include <cstdint>
#include <string_view>
#include <vector>

// ICU's sentence boundaries over UTF-16 text.
class IcuSentenceBreaker {
public:
    IcuSentenceBreaker(); // throws std::runtime_error when ICU's data cannot be had

    // The boundaries of text after its start, moved on by offset, added to boundaries.
    void addBoundaries(std::u16string_view text, int32_t offset, std::vector<int32_t>& boundaries);
    std::vector<int32_t> boundaries(std::u16string_view text);

private:
    IcuBreaks breaks_;
};

// ICU's sentence boundaries after the text's start, ascending, the last the text's end. A
// paragraph whose characters all have a sentence break class that needs no look past the
// character itself (anything but Extend, Format and characters beyond the BMP) is cut by a
// scanner of UAX #29's sentence rules, several times faster than ICU; any other paragraph goes
// to ICU. A line end is a boundary after it and no rule looks across one, so a paragraph can
// be cut on its own.
std::vector<int32_t> sentenceBoundaries(std::u16string_view text);
