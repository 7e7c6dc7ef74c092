// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/HardSentences.h"

#include "analysis/LyAdverbs.h"
#include "analysis/MeasurementCancelled.h"
#include "analysis/PassiveVoice.h"
#include "analysis/SentenceRules.h"
#include "analysis/UnicodeSegments.h"
#include "analysis/WordSyllables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <unordered_map>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

// The sentence list reads the text in the same parts of whole paragraphs as the standard
// measurement, so that a long text never lies in memory as UTF-16 all at once.
constexpr std::size_t PartBytes = 256 * 1024;
constexpr std::int64_t WordsBetweenChecks = 4096;

// A part as UTF-16 with the UTF-8 offset (in the part) of each of its UTF-16 units and of its
// end. Bytes that are no UTF-8 become U+FFFD, as utf16FromUtf8 has them, so the words are the
// standard measurement's.
struct MappedText {
    std::u16string text;
    std::vector<std::uint32_t> byteOf;
};

MappedText mappedText(std::string_view part) {
    MappedText mapped;
    mapped.text.reserve(part.size());
    mapped.byteOf.reserve(part.size() + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(part.data());
    const auto length = static_cast<int32_t>(part.size());
    for (int32_t i = 0; i < length;) {
        const auto start = static_cast<std::uint32_t>(i);
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        if (U16_LENGTH(c) == 2) {
            mapped.text.push_back(U16_LEAD(c));
            mapped.text.push_back(U16_TRAIL(c));
            mapped.byteOf.push_back(start);
            mapped.byteOf.push_back(start);
        } else {
            mapped.text.push_back(static_cast<char16_t>(c));
            mapped.byteOf.push_back(start);
        }
    }
    mapped.byteOf.push_back(static_cast<std::uint32_t>(part.size()));
    return mapped;
}

// What the sentence list needs of a spelling; worked out once per spelling.
struct WordFacts {
    int syllables = 1;
    std::string key;
    bool capitalised = false;
    bool adverb = false;
};

struct SpellingHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const {
        return std::hash<std::u16string_view>{}(text);
    }
};

class SpellingFacts {
public:
    const WordFacts& of(std::u16string_view spelling) {
        if (const auto found = known_.find(spelling); found != known_.end()) {
            return found->second;
        }
        WordFacts facts;
        facts.key = wordKey(spelling);
        facts.syllables = wordSyllables(facts.key).syllables;
        facts.adverb = isLyAdverb(facts.key);
        const auto length = static_cast<int32_t>(spelling.size());
        int32_t i = 0;
        UChar32 first = 0;
        U16_NEXT(spelling.data(), i, length, first);
        bool lowerAfter = false;
        while (i < length && !lowerAfter) {
            UChar32 c = 0;
            U16_NEXT(spelling.data(), i, length, c);
            lowerAfter = u_islower(c);
        }
        facts.capitalised = (u_isupper(first) || u_istitle(first)) && lowerAfter;
        return known_.emplace(std::u16string(spelling), std::move(facts)).first->second;
    }

private:
    std::unordered_map<std::u16string, WordFacts, SpellingHash, std::equal_to<>> known_;
};

bool isSpace(char16_t c) {
    return isLineEnd(c) || u_isUWhiteSpace(c);
}

// The text as it reads: every run of white space as one blank.
std::string readingText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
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

double oneDecimal(double value) {
    return std::round(value * 10.0) / 10.0;
}

double sentenceGrade(int words, int syllables) {
    if (words <= 0) {
        return 0;
    }
    return oneDecimal(0.39 * words + 11.8 * syllables / words - 15.59);
}

// Only blanks between two words of a part.
bool onlyBlanksBetween(std::u16string_view text, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
        if (!isSpace(text[i])) {
            return false;
        }
    }
    return true;
}

class SentenceLister {
public:
    explicit SentenceLister(std::string_view text, std::stop_token stop)
        : text_(text), stop_(std::move(stop)) {}

    std::vector<SentenceFigures> list() {
        for (const std::string_view part : paragraphParts(text_, PartBytes)) {
            throwIfStopped(stop_);
            listPart(part, static_cast<std::size_t>(part.data() - text_.data()));
        }
        return std::move(sentences_);
    }

private:
    void listPart(std::string_view part, std::size_t offset) {
        const MappedText mapped = mappedText(part);
        const std::u16string_view text = mapped.text;
        if (text.empty()) {
            return;
        }
        const std::vector<int32_t> ends = sentenceEnds(text);
        const std::vector<WordSpan> words = segmenter_.words(text);
        const auto bytesAt = [&](int32_t at) { return offset + mapped.byteOf[at]; };

        std::size_t w = 0;
        int32_t lastWordEnd = -1;
        int32_t start = 0;
        for (const int32_t end : ends) {
            const std::size_t firstWord = w;
            while (w < words.size() && words[w].start < end) {
                ++w;
            }
            if (w > firstWord) {
                bool newLine = lastWordEnd < 0;
                for (int32_t i = std::max(lastWordEnd, 0); i < words[firstWord].start && !newLine;
                     ++i) {
                    newLine = isLineEnd(text[i]);
                }
                paragraph_ += newLine ? 1 : 0;
                addSentence(text, std::span(words).subspan(firstWord, w - firstWord), start, end,
                            bytesAt);
                lastWordEnd = words[w - 1].end;
            }
            start = end;
        }
    }

    template <typename BytesAt>
    void addSentence(std::u16string_view text, std::span<const WordSpan> words, int32_t start,
                     int32_t end, const BytesAt& bytesAt) {
        while (start < words.front().start && isSpace(text[start])) {
            ++start;
        }
        while (end > words.back().end && isSpace(text[end - 1])) {
            --end;
        }
        SentenceFigures sentence;
        sentence.paragraph = paragraph_;
        sentence.span = {bytesAt(start), bytesAt(std::max(end, words.back().end))};
        sentence.text =
            readingText(text_.substr(sentence.span.start, sentence.span.end - sentence.span.start));
        passiveWords_.clear();
        for (std::size_t k = 0; k < words.size(); ++k) {
            const WordSpan& word = words[k];
            if (wordsSeen_++ % WordsBetweenChecks == 0) {
                throwIfStopped(stop_);
            }
            const WordFacts& facts = known_.of(text.substr(word.start, word.end - word.start));
            ++sentence.words;
            sentence.syllables += facts.syllables;
            const TextSpan span{bytesAt(word.start), bytesAt(word.end)};
            if (facts.adverb) {
                sentence.adverbs.push_back(span);
                sentence.adverbWords.emplace_back(text_.substr(span.start, span.end - span.start));
            }
            passiveWords_.push_back(
                {facts.key, facts.capitalised,
                 k > 0 && onlyBlanksBetween(text, words[k - 1].end, word.start)});
        }
        for (const PassivePhrase& phrase : passivePhrases(passiveWords_)) {
            const TextSpan span{bytesAt(words[phrase.first].start),
                                bytesAt(words[phrase.last].end)};
            sentence.passive.push_back(span);
            sentence.passivePhrases.push_back(
                readingText(text_.substr(span.start, span.end - span.start)));
        }
        sentence.grade = sentenceGrade(sentence.words, sentence.syllables);
        sentences_.push_back(std::move(sentence));
    }

    std::string_view text_;
    std::stop_token stop_;
    WordSegmenter segmenter_;
    SpellingFacts known_;
    std::vector<PassiveWord> passiveWords_;
    std::vector<SentenceFigures> sentences_;
    int paragraph_ = 0;
    std::int64_t wordsSeen_ = 0;
};

} // namespace

SentenceLevel sentenceLevel(double grade, double targetGrade) {
    const long long shown = std::llround(grade * 10.0);
    const long long target = std::llround(targetGrade * 10.0);
    if (shown > target + 40) {
        return SentenceLevel::VeryHard;
    }
    return shown > target ? SentenceLevel::Hard : SentenceLevel::None;
}

std::vector<SentenceFigures> measureSentences(std::string_view text, std::stop_token stop) {
    return SentenceLister(text, std::move(stop)).list();
}

std::vector<std::size_t> hardestFirst(const std::vector<SentenceFigures>& sentences,
                                      std::size_t count) {
    std::vector<std::size_t> order(sentences.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    count = std::min(count, order.size());
    const auto harder = [&](std::size_t a, std::size_t b) {
        return sentences[a].grade != sentences[b].grade ? sentences[a].grade > sentences[b].grade
                                                        : a < b;
    };
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                      order.end(), harder);
    order.resize(count);
    return order;
}

SentenceSummary summariseSentences(const std::vector<SentenceFigures>& sentences,
                                   double targetGrade, long long words) {
    SentenceSummary summary;
    summary.sentences = static_cast<int>(sentences.size());
    for (const SentenceFigures& sentence : sentences) {
        switch (sentenceLevel(sentence.grade, targetGrade)) {
        case SentenceLevel::VeryHard:
            ++summary.veryHard;
            break;
        case SentenceLevel::Hard:
            ++summary.hard;
            break;
        case SentenceLevel::None:
            break;
        }
        summary.passive += sentence.passive.empty() ? 0 : 1;
        summary.adverbs += static_cast<int>(sentence.adverbs.size());
    }
    summary.readingTimeSeconds =
        static_cast<int>(std::llround(static_cast<double>(words) * 60.0 / ReadingWordsPerMinute));
    return summary;
}
