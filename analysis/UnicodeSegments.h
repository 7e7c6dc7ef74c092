#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <unicode/brkiter.h>

// What the standard measurement and the standard word counts share: the text as UTF-16 and
// ICU's English word and sentence boundaries over it.

// UTF-8 as UTF-16; a byte sequence that is no UTF-8 becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

// ICU's word boundaries for English. Throws std::runtime_error when ICU's data cannot be had.
std::unique_ptr<icu::BreakIterator> makeWordBreaker();

// ICU's sentence boundaries with the English abbreviations that end no sentence ("Mr.",
// "p.m."). Throws std::runtime_error when ICU's data cannot be had.
std::unique_ptr<icu::BreakIterator> makeSentenceBreaker();

// Line ends, where every paragraph and so every sentence ends.
inline bool isLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\u2029' || c == u'\u2028' || c == u'\u0085';
}

// Whether a word segment holds a letter or a digit, which a segment of punctuation, symbols or
// marks alone does not.
bool holdsLetterOrDigit(std::u16string_view segment);

// A word as the word counts and the syllable counter key it: Unicode case folding, NFC, and
// the typographic apostrophe as the straight one, as UTF-8.
std::string wordKey(std::u16string_view segment);
