// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StandardFigures.h"

#include "analysis/StandardWordCounts.h"
#include "system/Collation.h"

#include <exception>
#include <memory>
#include <stdexcept>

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

} // namespace

StandardFigures measureStandardFigures(const std::string& text, bool wordCounts) {
    StandardFigures figures;
    try {
        figures.measurement = measureStandard(text);
        if (wordCounts) {
            const std::unique_ptr<icu::Collator> collator = platform::userCollator();
            if (!collator) {
                throw std::runtime_error("ICU cannot sort the words: no collation data.");
            }
            const StandardWordCounts counts = standardWordCounts(text, *collator);
            figures.words.aToZ = asListed(counts.aToZ);
            figures.words.byFrequency = asListed(counts.byFrequency);
        }
    } catch (const std::exception& failure) {
        figures = {};
        figures.error = failure.what();
    }
    return figures;
}
