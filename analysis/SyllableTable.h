// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The CMU Pronouncing Dictionary's syllables for the words whose count the spelling rules get
// wrong; the words are generated into SyllableTable.inc by scripts/generate-syllable-table.
// Words are lower case with straight apostrophes.
std::optional<int> dictionarySyllables(std::string_view word);
