// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SentenceBuilder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include <unicode/uchar.h>

namespace {

bool isSpace(char16_t c) {
    return isLineEnd(c) || u_isUWhiteSpace(c);
}

// The text as it reads: every run of white space as one blank.
std::string readingText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    // A blank is only remembered here and written before the next other character, so leading and
    // trailing runs vanish: " a \n b " becomes "a b". Only ASCII white space counts; a no-break
    // space is copied as it is.
    bool blank = false;
    for (const char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            blank = true;
            continue;
        }
        if (blank && !text.empty()) {
            text.push_back(' ');
        }
        blank = false;
        text.push_back(c);
    }
    return text;
}

double sentenceGrade(int words, int syllables) {
    if (words <= 0) {
        return 0;
    }
    // The division is done in double, as 11.8 * syllables comes first. 10 words with 15 syllables
    // give 3.9 + 17.7 - 15.59 = 6.01, rounded to 6.0.
    return std::round((0.39 * words + 11.8 * syllables / words - 15.59) * 10.0) / 10.0;
}

// Only blanks between two words.
bool onlyBlanksBetween(std::u16string_view text, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
        if (!isSpace(text[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// The part must be a view into text's own memory, not a copy, since its offset is the distance
// between the two pointers.
SentenceBuilder::SentenceBuilder(std::string_view text, std::string_view part,
                                 const MappedUtf16& unicode)
    : text_(text), offset_(static_cast<std::size_t>(part.data() - text.data())), unicode_(unicode) {
}

std::size_t SentenceBuilder::bytesAt(int32_t at) const {
    return offset_ + unicode_.byteAt[static_cast<std::size_t>(at)];
}

void SentenceBuilder::startSentence(int32_t from, bool startsLine) {
    from_ = from;
    // Counted before the sentence takes its number, so a part whose first sentence starts a line
    // numbers its paragraphs from 1.
    part_.paragraphs += startsLine ? 1 : 0;
    sentence_ = {};
    sentence_.paragraph = part_.paragraphs;
    words_.clear();
    passiveWords_.clear();
}

void SentenceBuilder::addWord(const WordSpan& word, const WordFacts& facts) {
    // Worked out before the push, while words_.back() is still the previous word; the sentence's
    // first word gets false.
    const bool followsBlanks =
        !words_.empty() && onlyBlanksBetween(unicode_.text, words_.back().end, word.start);
    words_.push_back(word);
    // Kept in step with words_, because endSentence uses the indexes of a passive phrase to look
    // up words_.
    passiveWords_.push_back({facts.passive, facts.nameLike, followsBlanks});
    ++sentence_.words;
    sentence_.syllables += facts.syllables;
    if (facts.adverb) {
        const TextSpan span{bytesAt(word.start), bytesAt(word.end)};
        sentence_.adverbs.push_back(span);
        sentence_.adverbWords.emplace_back(text_.substr(span.start, span.end - span.start));
    }
}

// Needs at least one addWord since startSentence: front() and back() of an empty words_ are
// undefined.
void SentenceBuilder::endSentence(int32_t to) {
    const std::u16string_view text = unicode_.text;
    int32_t start = from_;
    while (start < words_.front().start && isSpace(text[start])) {
        ++start;
    }
    int32_t end = to;
    while (end > words_.back().end && isSpace(text[end - 1])) {
        --end;
    }
    // The span never stops short of the last word, even if the sentence end passed in lies inside
    // it.
    sentence_.span = {bytesAt(start), bytesAt(std::max(end, words_.back().end))};
    sentence_.text =
        readingText(text_.substr(sentence_.span.start, sentence_.span.end - sentence_.span.start));
    for (const PassivePhrase& phrase : passivePhrases(passiveWords_)) {
        const TextSpan span{bytesAt(words_[phrase.first].start), bytesAt(words_[phrase.last].end)};
        sentence_.passive.push_back(span);
        sentence_.passivePhrases.push_back(
            readingText(text_.substr(span.start, span.end - span.start)));
    }
    sentence_.grade = sentenceGrade(sentence_.words, sentence_.syllables);
    // This leaves sentence_ moved from, so startSentence must reset it before more words are
    // added.
    part_.sentences.push_back(std::move(sentence_));
}

std::vector<SentenceFigures> joinedSentences(std::vector<PartSentences> parts) {
    // The first part's list is the start of the whole, so that a text of one part (one long
    // paragraph of a million sentences) is never held twice.
    std::size_t count = 0;
    for (const PartSentences& part : parts) {
        count += part.sentences.size();
    }
    std::vector<SentenceFigures> sentences;
    int paragraphs = 0;
    for (PartSentences& part : parts) {
        if (paragraphs == 0) { // no sentence before this part
            sentences = std::move(part.sentences);
            // Reserved after the move, which replaces the vector's storage and would discard an
            // earlier reservation.
            sentences.reserve(count);
        } else {
            for (SentenceFigures& sentence : part.sentences) {
                // After a part with 3 paragraphs, the next part's paragraph 1 becomes 4.
                sentence.paragraph += paragraphs;
                sentences.push_back(std::move(sentence));
            }
        }
        paragraphs += part.paragraphs;
        // Frees each part's storage as soon as it is joined, rather than holding it all until the
        // return.
        part = {};
    }
    return sentences;
}
