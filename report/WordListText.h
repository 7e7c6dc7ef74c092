#pragma once

#include <string>

#include "analysis/WordLists.h"

// A word list's line as the window lists it, the report prints it and proselyn-scan writes it:
// "word - count" (Windows-1252, no line end).
std::string wordListLine(const WordCount& entry);
