// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics pass and the two label texts over any document text, with the line-break
// option either way: texts around the three-character and eleven-character limits, runs of
// punctuation, digits and vowels in every order.
#include "FuzzSupport.h"

#include "analysis/TextStatistics.h"
#include "report/LabelTexts.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool isKnownCategory(const std::string& category) {
    for (const char* name :
         {"(unknown)", "Primer", "Children's story", "Young adult fiction", "Adult fiction",
          "News article", "High school essay", "College thesis"}) {
        if (category == name) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool lineBreaksEndSentences = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t length = text.size();

    const TextStatistics r = computeStatistics(text, lineBreaksEndSentences);

    for (const std::int32_t count : {r.chars, r.words, r.sentences, r.syllables}) {
        FUZZ_CHECK(count >= 0 && static_cast<std::size_t>(count) <= 2 * length);
    }
    for (const double value :
         {r.wordsPerSentence, r.charsPerWord, r.syllablesPerWord, r.readingAge, r.gradeLevel}) {
        FUZZ_CHECK(std::isfinite(value));
    }
    FUZZ_CHECK(isKnownCategory(r.category));
    FUZZ_CHECK(statsLines(r).size() == 7);
    FUZZ_CHECK(readabilityLines(r).size() == 3);
    return 0;
}
