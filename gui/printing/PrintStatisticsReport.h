// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>

#include <string>

class PrintProgressDialog;
class QWidget;

// The "Print Proselyn" command: composes the report of the current document, lets the user
// choose a printer and prints the report in baseFont with page numbers.
// - Either word list empty: the message "Please select a document to scan." and nothing else.
// - A print still running: the message "A report is being printed. Please wait until it has
//   finished." and nothing else.
// - Print dialog cancelled: nothing is printed.
// statsText and readabilityText are the two labels' texts as shown; the word lists are the
// analysis' Windows-1252 texts; documentPath is the analysed document's path. running is the
// caller's hold on the progress window: set while a print runs, so that a second command finds
// it busy. Printer errors propagate (platform::PrinterError) for the application's error handler
// to show.
void printStatisticsReport(QWidget* parent, const QString& statsText,
                           const QString& readabilityText, const std::string& wordListAtoZ,
                           const std::string& wordListByFrequency, const std::string& documentPath,
                           const QFont& baseFont, QPointer<PrintProgressDialog>& running);
