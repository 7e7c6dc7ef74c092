// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the standard measurement and the standard word counts share: the text as UTF-16 and
// ICU's English word boundaries over it.

// UTF-8 as UTF-16; a byte sequence that is no UTF-8 becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

// UTF-8 as UTF-16, as utf16FromUtf8 has it, with the UTF-8 offset of each UTF-16 unit and of
// the end after the last, so that a position in the UTF-16 text leads back to the bytes. Like
// utf16FromUtf8, it takes texts shorter than 2 GiB.
struct MappedUtf16 {
    std::u16string text;
    std::vector<std::uint32_t> byteAt; // one more than text has units
};
MappedUtf16 mappedUtf16FromUtf8(std::string_view text);

// The text (UTF-8) in parts of whole paragraphs, each cut just after a run of line ends once
// it holds partBytes; a paragraph longer than that is a part of its own. Words and sentences
// never reach over a line end, so the parts measure as the whole does, one at a time in
// little memory.
std::vector<std::string_view> paragraphParts(std::string_view text,
                                             std::size_t partBytes = 1024 * 1024);

// A segment of the text between two word boundaries that holds a letter or a digit.
struct WordSpan {
    int32_t start = 0;
    int32_t end = 0;

    bool operator==(const WordSpan&) const = default;
};

// The words of a text by ICU's word boundaries. Paragraphs made only of characters whose word
// break properties are simple (ASCII, Latin letters, typographic quotes and dashes) are cut by
// a scanner of UAX #29's rules for those characters, which gives ICU's boundaries several
// times faster; any other paragraph goes to ICU. Line ends are boundaries on both sides in
// either, so a paragraph can be cut on its own.
class IcuWordBreaker;

class WordSegmenter {
public:
    WordSegmenter(); // throws std::runtime_error when ICU's data cannot be had
    ~WordSegmenter();
    WordSegmenter(const WordSegmenter&) = delete;
    WordSegmenter& operator=(const WordSegmenter&) = delete;

    std::vector<WordSpan> words(std::u16string_view text);

private:
    std::unique_ptr<IcuWordBreaker> icu_; // ICU's own iterator (UnicodeSegmentsInternal.h)
};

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

// A word as the lists show it, spelled as written but in small letters: lower-cased by the
// rules of language (an ICU locale id such as "tr"; "" where the language is not known), in
// NFC as UTF-8. Unlike the key it keeps a final sigma ("σωκράτης", where the key has
// "σωκράτησ"), "ß", a ligature and the apostrophe as they stand.
std::string wordSpelling(std::u16string_view segment, const char* language = "");
