// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string_view>

// Syllables of English words, for the standard measurement.
//
// A word is looked up in a table made from the CMU Pronouncing Dictionary first; the table holds
// only the words whose dictionary count the spelling rules below get wrong, so every word it
// knows gets the dictionary's count and every other word the rules' count (see
// scripts/generate-syllable-table). Words are lower-case letters a to z with straight
// apostrophes; other words (accented, Greek, Cyrillic...) go through wordSyllables
// (WordSyllables.h), which brings Latin ones to this form.

// The spelling rules alone: vowel groups, less a silent final e and the silent e of -es, -ed
// and of a word part before a suffix ("love-ly"), with the vowel pairs that are two syllables
// split ("pi-a-no", "di-et", "be-ing"), the syllables without a vowel letter ("pri-sm",
// "fi-re") and the endings of contractions and possessives ("did-n't", "church's"). At least
// 1 for a word with a letter.
int syllablesByRules(std::string_view word);

// The dictionary's count where the table has the word, else the rules'.
int englishSyllables(std::string_view word);

// The counter over any table of known words (the table generator's view of it); an empty
// lookup gives the rules alone.
using SyllableLookup = std::function<std::optional<int>(std::string_view)>;
int countSyllables(std::string_view word, const SyllableLookup& known);
