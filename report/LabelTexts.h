// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/TextStatistics.h"

// The lines of the two labels of the main window, in UTF-8: seven of figures, three of
// readability.
std::vector<std::string> statsLines(const TextStatistics& statistics);
std::vector<std::string> readabilityLines(const TextStatistics& statistics);
// Lines joined by separator, none after the last: for the one place that shows or writes a
// label as a single text.
std::string joinLines(const std::vector<std::string>& lines, std::string_view separator);
// Number forms of the labels: averages with grouping and exactly two decimals in the user's
// numeric locale (7 significant digits first, then 2 decimals, half away from zero); reading
// age and grade as integers rounded half to even. Both give UTF-8 text like the labels.
std::string formatAverage(double value);
std::string formatWholeRounded(double value);
