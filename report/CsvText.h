// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"

// Comma-separated values as RFC 4180 has them: fields that hold a comma, a double quote, a
// line break or a leading or trailing space are quoted, double quotes inside doubled. The text
// is UTF-8 and passes through unchanged. One place for every table the program writes:
// proselyn-scan --csv, Compare Documents' export and the exported word list.

std::string csvField(std::string_view utf8);
// The fields joined by commas, with the record's line end (CR LF unless told).
std::string csvRecord(const std::vector<std::string>& fields, std::string_view lineEnd = "\r\n");
// A number with every digit needed to read the same double back (the shortest such form), as
// proselyn-scan's JSON writes it; "" for a value that is not finite.
std::string csvNumber(double value);

// The figures' columns, named as proselyn-scan's JSON names them, and one record's figures in
// that order (numbers at full precision, the category as UTF-8).
inline constexpr std::array<std::string_view, 10> FigureColumns = {"chars",
                                                                   "words",
                                                                   "sentences",
                                                                   "syllables",
                                                                   "words_per_sentence",
                                                                   "chars_per_word",
                                                                   "syllables_per_word",
                                                                   "reading_age",
                                                                   "grade_level",
                                                                   "category"};
std::vector<std::string> figureFields(const TextStatistics& statistics);

// A word list as a table: the header "word,count", then one record per word in the list's
// order. The classic words are Windows-1252, the standard words UTF-8 already.
enum class WordEncoding { Cp1252, Utf8 };
std::string wordListCsv(const std::vector<WordCount>& list,
                        WordEncoding encoding = WordEncoding::Cp1252);
