// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"

// The printed statistics report as the lines of markup that printMarkupText prints: the label
// texts of the figures (report/LabelTexts.h) and the word lists (report/PrintedReport.h).
QStringList composeReport(const TextStatistics& statistics, const WordLists& lists);
// The same with the two label texts given (line breaks inside them make lines of their own).
QStringList composeReport(const QString& statsText, const QString& readabilityText,
                          const WordLists& lists);

// "Proselyn: " and the file name of documentPath, a file-system path as the file list hands
// it over (the local 8-bit encoding of file names).
QString reportTitle(const std::string& documentPath);
