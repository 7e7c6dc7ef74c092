// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/HardSentences.h"
#include "report/PrintedReport.h"

#include <cstddef>
#include <string>
#include <vector>

// The printed report's page of hard sentences, for a reader who works on paper.

// How many sentences the page lists at most: the worst of a long document, not all of them.
inline constexpr std::size_t PrintedHardSentences = 20;

// How many characters a printed sentence line holds before it wraps; the printer does not wrap,
// and this many fit across a page in the printer font sizes people print in (up to 14 points).
inline constexpr std::size_t PrintedSentenceColumns = 72;

// Starts on a page of its own: a heading, the summary line with the target grade, then the
// hard and very hard sentences hardest first, each with its grade, level and paragraph and its
// text wrapped at PrintedSentenceColumns characters. A document without a hard sentence says
// so.
std::vector<PrintedLine> hardestSentencesPage(const std::vector<SentenceFigures>& sentences,
                                              double targetGrade, const SentenceSummary& summary);

// text broken at blanks into lines of at most columns characters (code points); a word longer
// than that is cut.
std::vector<std::string> wrappedLines(const std::string& text, std::size_t columns);
