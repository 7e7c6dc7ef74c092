// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The words of one part of a text counted, so that the parts of a long text can be counted on
// threads of their own and added up. A part runs from 0 or a cut (see wordListCut) to the next
// cut or the end of the text, so that no word is split between two parts; the text must outlive
// the tally, which points into it.
class WordTally {
public:
    WordTally(std::string_view joinedText, std::size_t from, std::size_t to);
    WordTally(WordTally&&) noexcept;
    WordTally& operator=(WordTally&&) noexcept;
    ~WordTally();

    // Adds the counts of another part of the same text.
    void add(const WordTally& other);
    // The word lists of the parts added up.
    WordLists lists() const;

private:
    class Counter;
    std::unique_ptr<Counter> counter_;
};

// Where a text may be cut into parts to count apart: the first byte from at on that is in no
// word, or the text's end.
std::size_t wordListCut(std::string_view joinedText, std::size_t at);
