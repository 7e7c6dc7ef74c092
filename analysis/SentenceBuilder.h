// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the analysis library only: the sentence list, built from the standard measurement's
// own pass over the words of a part of the text (StandardMeasurement.cpp), so that sentence
// ends, words and the facts of each spelling are found once for both.

#include "analysis/HardSentences.h"
#include "analysis/PassiveVoice.h"
#include "analysis/SpellingFacts.h"
#include "analysis/UnicodeSegments.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A part's sentences, their paragraphs numbered in the part alone.
struct PartSentences {
    std::vector<SentenceFigures> sentences;
    int paragraphs = 0;
};

class SentenceBuilder {
public:
    // text: the whole text measured (UTF-8), which the spans point into; part: the part of it
    // whose words come, and unicode: that part as UTF-16. Both must outlive the builder.
    SentenceBuilder(std::string_view text, std::string_view part, const MappedUtf16& unicode);

    // Positions are offsets into unicode.text. A sentence reaches from the end of the sentence
    // before (or the part's start) to its own end (see sentenceEnds), less the blanks around
    // its words; its first word starts a paragraph when startsLine.
    void startSentence(int32_t from, bool startsLine);
    void addWord(const WordSpan& word, const WordFacts& facts);
    void endSentence(int32_t to);

    PartSentences take() { return std::move(part_); }

private:
    std::size_t bytesAt(int32_t at) const;

    std::string_view text_;
    std::size_t offset_; // of the part in text_
    const MappedUtf16& unicode_;
    int32_t from_ = 0;
    SentenceFigures sentence_; // the one being built
    std::vector<WordSpan> words_;
    std::vector<PassiveWord> passiveWords_;
    PartSentences part_;
};

// The parts' lists joined in the text's order, the paragraphs numbered on.
std::vector<SentenceFigures> joinedSentences(std::vector<PartSentences> parts);
