// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "analysis/TextStatistics.h"

// The two label texts of the main window (lines joined by CR LF, none after the last).
std::string statsText(const TextStatistics& statistics);
std::string readabilityText(const TextStatistics& statistics);
// Number forms of the labels: averages with grouping and exactly two decimals in the user's
// numeric locale (7 significant digits first, then 2 decimals, half away from zero); reading
// age and grade as integers rounded half to even. Both give Windows-1252 text like the labels.
std::string formatAverage(double value);
std::string formatWholeRounded(double value);
