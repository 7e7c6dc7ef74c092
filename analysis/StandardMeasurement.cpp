// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardMeasurement.h"

#include "analysis/MeasurementCancelled.h"
#include "analysis/SentenceBuilder.h"
#include "analysis/SentenceRules.h"
#include "analysis/SpellingFacts.h"
#include "analysis/UnicodeSegments.h"
#include "system/ProcessorCores.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace {

// A text is cut into parts of whole paragraphs of about this many bytes, shared out among the
// threads: a thread holds one part at a time as UTF-16, and parts this small let the allocator
// reuse one part's memory for the next (parts of a megabyte, fresh pages each time, made the
// measurement twice as slow). A smaller text is measured on the calling thread alone.
constexpr std::size_t PartBytes = 256 * 1024;

// Words between two looks at the stop token.
constexpr std::int64_t WordsBetweenChecks = 4096;

// The counts of whole paragraphs: a line that holds a word is one. Every sentence goes to
// sentences too, when it is given.
StandardCounts countParagraphs(std::u16string_view text, std::size_t part, SpellingFacts& known,
                               SentenceBuilder* sentences, const std::stop_token& stop) {
    StandardCounts counts;
    if (text.empty()) {
        return counts;
    }
    const std::vector<int32_t> ends = sentenceEnds(text);
    WordSegmenter segmenter;
    const std::vector<WordSpan> words = segmenter.words(text);

    std::size_t nextEnd = 0; // the first sentence end after the last word's start
    const auto endAt = [&](std::size_t k) {
        return k < ends.size() ? ends[k] : static_cast<int32_t>(text.size());
    };
    int32_t lastEnd = -1; // of the last word; none yet
    for (const WordSpan& word : words) {
        if (counts.words % WordsBetweenChecks == 0) {
            throwIfStopped(stop);
        }
        const WordFacts& facts = known.of(text.substr(word.start, word.end - word.start),
                                          wordOrder(part, static_cast<std::size_t>(counts.words)));
        bool startsLine = lastEnd < 0;
        for (int32_t i = std::max(lastEnd, 0); i < word.start && !startsLine; ++i) {
            startsLine = isLineEnd(text[i]);
        }
        bool startsSentence = startsLine;
        const std::size_t endBefore = nextEnd; // the end of the sentence before, if this starts one
        while (nextEnd < ends.size() && ends[nextEnd] <= word.start) {
            ++nextEnd;
            startsSentence = true;
        }
        if (sentences != nullptr) {
            if (startsSentence) {
                if (counts.words > 0) {
                    sentences->endSentence(endAt(endBefore));
                }
                sentences->startSentence(nextEnd > 0 ? ends[nextEnd - 1] : 0, startsLine);
            }
            sentences->addWord(word, facts);
        }
        lastEnd = word.end;
        counts.sentences += startsSentence ? 1 : 0;
        counts.paragraphs += startsLine ? 1 : 0;
        ++counts.words;
        counts.letters += facts.letters;
        counts.syllables += facts.syllables;
        if (facts.syllables >= 3) {
            ++counts.polysyllables;
            const bool properNoun = facts.capitalised && !startsSentence;
            counts.complexWords += (!properNoun && facts.withoutEnding >= 3) ? 1 : 0;
        }
    }
    if (sentences != nullptr && counts.words > 0) {
        sentences->endSentence(endAt(nextEnd));
    }
    return counts;
}

StandardCounts& operator+=(StandardCounts& total, const StandardCounts& part) {
    total.words += part.words;
    total.sentences += part.sentences;
    total.syllables += part.syllables;
    total.letters += part.letters;
    total.polysyllables += part.polysyllables;
    total.complexWords += part.complexWords;
    total.paragraphs += part.paragraphs;
    return total;
}

// What one thread measured: the counts of its parts and the spellings it met.
struct ThreadResult {
    StandardCounts counts;
    SpellingFacts known;
};

StandardPass measureInParts(std::string_view text, StandardPassRequest request,
                            const std::stop_token& stop) {
    // Paragraphs are measured apart from each other, so the text is measured in parts of whole
    // paragraphs: each thread holds one part at a time as UTF-16 with its words, and a long
    // text shares its parts out among threads.
    const std::size_t cores = processorCores();
    const std::vector<std::string_view> parts = paragraphParts(text, PartBytes);
    std::vector<PartSentences> listed(request.sentences ? parts.size() : 0);
    std::atomic<std::size_t> next{0};
    const auto measureSome = [&] {
        ThreadResult result{{}, SpellingFacts(request.sentences)};
        for (std::size_t k = next++; k < parts.size(); k = next++) {
            throwIfStopped(stop);
            if (request.sentences) {
                // The sentences' spans lead back to the text's bytes.
                const MappedUtf16 unicode = mappedUtf16FromUtf8(parts[k]);
                SentenceBuilder sentences(text, parts[k], unicode);
                result.counts += countParagraphs(unicode.text, k, result.known, &sentences, stop);
                listed[k] = sentences.take();
            } else {
                result.counts +=
                    countParagraphs(utf16FromUtf8(parts[k]), k, result.known, nullptr, stop);
            }
        }
        return result;
    };
    std::vector<std::future<ThreadResult>> others;
    for (std::size_t k = 1; k < std::min(cores, parts.size()); ++k) {
        others.push_back(std::async(std::launch::async, measureSome));
    }
    std::vector<ThreadResult> results;
    results.push_back(measureSome());
    for (auto& other : others) {
        results.push_back(other.get());
    }
    StandardPass pass;
    for (const ThreadResult& result : results) {
        pass.measurement.counts += result.counts;
        if (request.spellings) {
            result.known.addCounts(pass.spellings);
        }
    }
    pass.measurement.scores = readabilityScores(pass.measurement.counts);
    pass.sentences = joinedSentences(std::move(listed));
    return pass;
}

} // namespace

StandardMeasurement measureStandard(std::string_view text, std::stop_token stop) {
    return measureInParts(text, {}, stop).measurement;
}

StandardPass measureStandard(std::string_view text, StandardPassRequest request,
                             std::stop_token stop) {
    return measureInParts(text, request, stop);
}
