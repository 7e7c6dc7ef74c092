// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "analysis/DocumentComparison.h"
#include "analysis/HardSentences.h"

// The rows as comma-separated values, UTF-8: a header with the names proselyn-scan's JSON uses
// for the figures (and "error"), then one record per row in the given order, each ending in
// "\n" as proselyn-scan --csv's do. Numbers are at full precision; a row without figures leaves
// them empty, and a row never scanned (cancelled) leaves file_too_large empty too. The seven
// counts and the six formulas of the standard measurement follow "error", named and written
// (counts whole, formulas with one decimal, empty for no value) as proselyn-scan --csv
// --standard has them; then the shares of hard and very hard sentences against targetGrade
// (percentages with one decimal, empty without a sentence), the reading time in seconds and the
// target grade.
std::string comparisonCsv(const std::vector<ComparisonRow>& rows,
                          double targetGrade = DefaultTargetGrade);
