// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The printed statistics report, composed as lines of the markup that PrintMarkupText prints.

// A word list ("word - count" lines) in three columns, filled column by column: row i holds
// "<columns/>|" and lines i, i + r and i + 2r separated by tabs, r being the list's line count
// divided by 3 and rounded up. Missing lines are empty; both tabs are always there. The text
// keeps the encoding it came in.
std::vector<std::string> threeColumnBlock(std::string_view wordList);

// The report's lines: headings, the two label texts as shown, the two word lists (Windows-1252
// text from the analysis) in three columns, and the program's name and web address.
QStringList composeReport(const QString& statsText, const QString& readabilityText,
                          const std::string& wordListAtoZ, const std::string& wordListByFrequency);

// "Proselyn: " and the file name of documentPath, a file-system path as the file list hands
// it to the analysis (the local 8-bit encoding of file names).
QString reportTitle(const std::string& documentPath);
