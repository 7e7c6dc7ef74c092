// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Syllables of any word the standard measurement meets, given as its key (case-folded UTF-8
// with straight apostrophes, see wordKey).
//
// Latin letters, accents taken off ("café" as "cafe", "łódź" as "lodz"), go to the English
// counter; each run of letters between digits or dots is counted on its own ("p.m", "mp3").
// A word of other letters counts its vowel groups (Greek, Cyrillic) or one syllable a
// character (Han, kana, Hangul); a number is one syllable; every word has at least one.
struct WordSyllables {
    int syllables = 1;
    // Less an ending -es, -ed or -ing ("created" is 3, "create" 2): a word whose third
    // syllable comes only from such an ending is no complex word for Gunning's fog index.
    int withoutEnding = 1;
};

WordSyllables wordSyllables(std::string_view key);
