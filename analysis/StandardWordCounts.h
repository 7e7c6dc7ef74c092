// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/StandardMeasurement.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// ICU's namespace only: the collator is named here, never used.
#include <unicode/uversion.h>
U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

// The standard word counts: every word of the text (as the standard measurement finds words),
// counted by its key (wordKey: Unicode case folding, the typographic apostrophe as the straight
// one, in UTF-8 and NFC); numbers too, since they are words there. A word is shown as one of
// its spellings in small letters (wordSpelling): the one the text uses most often, of equals
// the one it uses first. So "Σωκράτης" shows as "σωκράτης", and "Straße" twice with "STRASSE"
// once as "straße".
struct StandardWordCount {
    std::string word; // as shown
    std::int64_t count = 0;
    std::string key; // what finds its occurrences (findStandardOccurrences)

    bool operator==(const StandardWordCount&) const = default;
};

struct StandardWordCounts {
    std::vector<StandardWordCount> aToZ;        // shown words by the collator, then by code point
    std::vector<StandardWordCount> byFrequency; // most frequent first; ties A to Z as above
};

// The text is UTF-8; language is the ICU locale id of its language for lower-casing ("" where
// it is not known). Throws std::runtime_error when ICU's data cannot be had, and
// MeasurementCancelled once stop is asked to stop.
StandardWordCounts standardWordCounts(std::string_view text, const icu::Collator& collator,
                                      std::stop_token stop = {}, const char* language = "");

// The same counts from the spellings the standard measurement met (measureStandard with
// spellings), so that a text's words are found once for both.
StandardWordCounts standardWordCounts(const SpellingCounts& spellings,
                                      const icu::Collator& collator, std::stop_token stop = {},
                                      const char* language = "");
