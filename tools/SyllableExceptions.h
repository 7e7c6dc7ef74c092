// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/CmuDictionary.h"

// The syllable counter's table: each word mapped to its count in the dictionary.
using SyllableExceptions = std::map<std::string, int, std::less<>>;

// The words the counter must look up: the alphabetic words whose count the spelling rules get
// wrong, then the words with an apostrophe that the rules, counting their stem through those
// words, still get wrong.
SyllableExceptions syllableExceptions(const std::vector<cmudict::Entry>& entries);

// The table as a data-only include (analysis/SyllableTable.inc): one `{"word", n},` line per
// word in byte order, after a header saying where it comes from.
std::string syllableTableText(const SyllableExceptions& exceptions);
