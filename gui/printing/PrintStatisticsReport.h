// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>

#include <optional>
#include <string>

#include "analysis/StandardMeasurement.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "report/PrintedReport.h"

class PrintProgressDialog;
class QWidget;

// The "Print Proselyn" command: composes the report of the current document, lets the user
// choose a printer and prints the report in baseFont with page numbers.
// - Either word list empty: the message "Please select a document to scan." and nothing else.
// - A print still running: the message "A report is being printed. Please wait until it has
//   finished." and nothing else.
// - Print dialog cancelled: nothing is printed.
// The figures and the word lists are the measurement's (the standard word counts, with the
// standard measurement, when the standard word list is chosen); documentPath is the measured
// document's path. running is the
// caller's hold on the progress window: set while a print runs, so that a second command finds
// it busy. Printer errors propagate (platform::PrinterError) for the application's error handler
// to show. appendedPages follow the report (the hardest sentences, say).
void printStatisticsReport(QWidget* parent, const TextStatistics& statistics,
                           const WordLists& lists, const std::string& documentPath,
                           const QFont& baseFont, QPointer<PrintProgressDialog>& running,
                           const std::optional<StandardMeasurement>& standard = {},
                           const std::vector<PrintedLine>& appendedPages = {});
