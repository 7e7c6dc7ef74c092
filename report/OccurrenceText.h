// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "analysis/Occurrences.h"

// The occurrence listing: for every line, "Line N:", the line from the word on and an empty
// line, each followed by CR LF (UTF-8, as the document has it).
std::string occurrenceText(const std::vector<OccurrenceLine>& lines);
