// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/WordLists.h"

// The printed statistics report, composed as lines of the markup that the printer prints.

// Lines in three columns, filled column by column: row i holds "<columns/>|" and lines i,
// i + r and i + 2r separated by tabs, r being the line count divided by 3 and rounded up.
// Missing lines are empty; both tabs are always there.
std::vector<std::string> threeColumnBlock(const std::vector<std::string>& lines);

// The report's lines (UTF-8): headings, the two label texts (UTF-8; a line break inside one
// makes a line of its own), the two word lists in three columns, and the program's name and
// web address.
std::vector<std::string> printedReportLines(std::string_view statsText,
                                            std::string_view readabilityText,
                                            const WordLists& lists);
