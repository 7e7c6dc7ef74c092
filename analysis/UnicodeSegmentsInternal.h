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
#include <unicode/locid.h>
#include <unicode/utext.h>

// One of ICU's break iterators for English, set on one UTF-16 text after another with the same
// iterator and the same text handle.
class IcuBreaks {
public:
    using Make = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);
    // what names what the iterator finds, as ICU's errors are told ("word boundaries"). Throws
    // std::runtime_error when ICU's data cannot be had.
    IcuBreaks(Make make, const char* what);
    ~IcuBreaks();
    IcuBreaks(const IcuBreaks&) = delete;
    IcuBreaks& operator=(const IcuBreaks&) = delete;

    // The iterator at the start of text, which must outlive its use.
    icu::BreakIterator& over(std::u16string_view text);

private:
    std::unique_ptr<icu::BreakIterator> iterator_;
    UText* handle_ = nullptr;
    const char* what_;
};

// ICU's word boundaries for English over UTF-16 text: what WordSegmenter falls back on for a
// paragraph its scanner does not take, and what it must give for every text.
class IcuWordBreaker {
public:
    IcuWordBreaker(); // throws std::runtime_error when ICU's data cannot be had

    // The words of text, their offsets moved on by offset, added to spans.
    void addWords(std::u16string_view text, int32_t offset, std::vector<WordSpan>& spans);
    std::vector<WordSpan> words(std::u16string_view text);

private:
    IcuBreaks breaks_;
};
