// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/ReadabilityFormulas.h"
#include "report/StandardFormulas.h"

// The texts of the desktop program's "Formulas" tab, in UTF-8: the standard counts
// and each formula with its value and what the value means in plain words.

// What a Reading Ease score means, judged by the figure as shown (one decimal), so that a
// score shown as "90.0" reads "very easy": 90 and up "very easy", 80 "easy", 70 "fairly easy",
// 60 "plain English", 50 "fairly difficult", 30 "difficult", below 30 "very difficult".
std::string readingEaseBand(double value);

// What a grade means, judged by the figure as shown, rounded to the nearest grade: below 1
// "below grade 1", 1 to 12 "about grade 9", 13 to 16 "college level", from 17 on "graduate
// level".
std::string gradeReading(double value);

// The reading of a formula's value by its scale; "n/a" for a formula without a value.
std::string formulaReading(const FormulaValue& formula);

// "Flesch Reading Ease 65.2 — plain English", "SMOG Grade n/a".
std::string formulaLine(const FormulaValue& formula);

// The six formulas' lines in their one order.
std::vector<std::string> formulaLines(const ReadabilityScores& scores);

// SMOG was defined on a sample of 30 sentences; on fewer its value is an extrapolation.
inline constexpr std::int64_t SmogSampleSentences = 30;

// The same lines for a text of that many sentences: SMOG's ends in " (fewer than 30
// sentences)" when it has a value taken from fewer, so that nobody reads it as a sound grade.
std::vector<std::string> formulaLines(const ReadabilityScores& scores, std::int64_t sentences);

// "Words: 120", "Sentences: 8", "Paragraphs: 3", "Syllables: …", "Letters: …", "Polysyllables: …",
// "Complex words: …".
std::vector<std::string> standardCountLines(const StandardCounts& counts);
