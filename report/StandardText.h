// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/StandardMeasurement.h"
#include "analysis/StandardWordCounts.h"

// The texts of the standard measurement, one place for every output that shows it.

// The seven counts in the one order every output lists them, each with its label and the key
// that names it in JSON ("complex_words"; CSV puts "standard_" before it).
struct CountValue {
    std::string_view name; // "Complex words"
    std::string_view key;  // "complex_words"
    std::int64_t value = 0;
};
std::array<CountValue, 7> countValues(const StandardCounts& counts);

// The human form's headings (without line ends).
inline constexpr std::string_view StandardHeading = "Standard measurement:";
inline constexpr std::string_view StandardWordsHeading = "Standard word counts, A to Z:";
// What a formula without a value shows in a human text.
inline constexpr std::string_view NoFormulaValue = "n/a";

// A formula's value with one decimal in the C locale ("65.2", "-3.4"; "0.0", never "-0.0"), as
// JSON, CSV and the human form write it alike; empty for no value (or one that is not finite).
std::optional<std::string> oneDecimal(std::optional<double> value);
// The same for a human text: NoFormulaValue for no value.
std::string formulaText(std::optional<double> value);
// The same in the user's numeric locale (LC_NUMERIC), as the windows show figures: its decimal
// mark and grouping, Latin digits ("1.234,5"), UTF-8.
std::string formulaTextInLocale(std::optional<double> value);

// The heading, then "Words: 230" for each count and "Flesch Reading Ease: 65.2" for each
// formula, one a line, each ending in "\n" (UTF-8).
std::string standardMeasurementText(const StandardMeasurement& measurement);

// A standard word count's line, "word - count" (UTF-8, no line end).
std::string standardWordLine(const StandardWordCount& entry);
