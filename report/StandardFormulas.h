// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "analysis/ReadabilityFormulas.h"

// What a formula's value measures: Flesch Reading Ease is a score from hard (0) to easy (100);
// the other five give the U.S. school grade that can read the text.
enum class FormulaScale { ReadingEase, Grade };

// The six formulas of the standard measurement, in the one order every output lists them, each
// with the name people know it by and the key that names it in JSON and CSV.
struct FormulaValue {
    std::string_view name; // "Flesch Reading Ease"
    std::string_view key;  // "flesch_reading_ease"
    std::optional<double> value;
    FormulaScale scale = FormulaScale::Grade;
};

std::array<FormulaValue, 6> formulaValues(const ReadabilityScores& scores);
