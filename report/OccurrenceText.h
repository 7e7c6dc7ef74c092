#pragma once

#include <string>
#include <vector>

#include "analysis/Occurrences.h"

// The occurrence listing: for every line, "Line N:", the line from the word on and an empty
// line, each followed by CR LF (Windows-1252).
std::string occurrenceText(const std::vector<OccurrenceLine>& lines);
