// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the analysis library only (and its tests): ICU's own word iterator, behind the word
// segmenter of UnicodeSegments.h.

#include "analysis/UnicodeSegments.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

// ICU's word boundaries for English over UTF-16 text: what WordSegmenter falls back on for a
// paragraph its scanner does not take, and what it must give for every text.
class IcuWordBreaker {
public:
    IcuWordBreaker(); // throws std::runtime_error when ICU's data cannot be had
    ~IcuWordBreaker();
    IcuWordBreaker(const IcuWordBreaker&) = delete;
    IcuWordBreaker& operator=(const IcuWordBreaker&) = delete;

    // The words of text, their offsets moved on by offset, added to spans.
    void addWords(std::u16string_view text, int32_t offset, std::vector<WordSpan>& spans);
    std::vector<WordSpan> words(std::u16string_view text);

private:
    std::unique_ptr<icu::BreakIterator> breaker_;
    UText* handle_ = nullptr;
};
