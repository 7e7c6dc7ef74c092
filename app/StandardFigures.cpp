// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StandardFigures.h"

#include "analysis/MeasureDocument.h"

#include <exception>
#include <utility>

namespace {

// The list's counts are 32-bit: a document holds far fewer words than that (see
// MaxDocumentFileBytes).
std::vector<WordCount> asListed(const std::vector<StandardWordCount>& counts) {
    std::vector<WordCount> listed;
    listed.reserve(counts.size());
    for (const StandardWordCount& entry : counts) {
        listed.push_back({entry.word, static_cast<std::int32_t>(entry.count)});
    }
    return listed;
}

// Takes the entries in the order asListed does and skips none, so key i belongs to word i. A
// filter or a sort added to one must be added to the other.
std::vector<std::string> keysOf(const std::vector<StandardWordCount>& counts) {
    std::vector<std::string> keys;
    keys.reserve(counts.size());
    for (const StandardWordCount& entry : counts) {
        keys.push_back(entry.key);
    }
    return keys;
}

} // namespace

WordLists listedWords(const StandardWordCounts& counts) {
    return {asListed(counts.aToZ), asListed(counts.byFrequency)};
}

ShownStandardFigures measureShownStandardFigures(const std::string& text, bool wordCounts,
                                                 std::stop_token stop) {
    ShownStandardFigures shown;
    try {
        // Everything from here on runs inside the try: a throw from the measuring or from the
        // copying below ends up as text in error.
        StandardFigures figures = measureStandardFigures(text, wordCounts, true, stop);
        shown.measurement = figures.measurement;
        shown.words = listedWords(figures.wordCounts);
        shown.aToZKeys = keysOf(figures.wordCounts.aToZ);
        shown.byFrequencyKeys = keysOf(figures.wordCounts.byFrequency);
        shown.sentences = std::move(figures.sentences);
        // A copy, so the sentences' spans keep their text after the caller's string is gone.
        shown.text = text;
    } catch (const std::exception& failure) {
        // Drops what was filled in before the throw, so an error never comes with half the
        // figures.
        shown = {};
        shown.error = failure.what();
    }
    return shown;
}
