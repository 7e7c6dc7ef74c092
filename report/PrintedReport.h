// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/StandardMeasurement.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"

// The printed statistics report, composed as lines that the printer prints as they are.

// One printed line (UTF-8): its text at the left margin in the given style or, when columns
// holds any, up to three texts each at the left of its third of the page.
struct PrintedLine {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::vector<std::string> columns;
    // Starts a page of its own (unless the page holds nothing yet).
    bool newPage = false;

    bool operator==(const PrintedLine&) const = default;
};

// Lines in three columns, filled column by column: row i holds lines i, i + r and i + 2r, r
// being the line count divided by 3 and rounded up. Missing lines are empty texts.
std::vector<PrintedLine> threeColumnBlock(const std::vector<std::string>& lines);

// The report: headings, the lines of the two labels, the two word lists in three columns, and
// the program's name and web address. With a standard measurement (the standard word list
// chosen), its counts and its six formulas with their readings follow the labels, and lists
// are the standard word counts, printed under headings of their own.
std::vector<PrintedLine> printedReport(const TextStatistics& statistics, const WordLists& lists,
                                       const std::optional<StandardMeasurement>& standard = {});
