// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "analysis/WordLists.h"

// A word list's line as the window lists it, the report prints it and proselyn-scan writes it:
// "word - count" (UTF-8, no line end).
std::string wordListLine(const WordCount& entry);
