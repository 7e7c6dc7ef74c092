// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <vector>

#include "report/PrintedReport.h"

class PrintProgressDialog;

// Prints lines (report/PrintedReport.h) as one job on platform::printer(),
// with title in every page header and, when showPageNumbers is set, "Page N" at the foot of
// every page. baseFont is copied onto the printer, never changed. progress is shown while the
// job runs and hidden at its end; a Cancel there ends the print quietly. Errors of the printer
// (platform::PrinterError, a job already in progress among them) propagate after the job has
// been discarded and the progress window hidden.
void printReportLines(PrintProgressDialog& progress, const QString& title,
                      const std::vector<PrintedLine>& lines, bool showPageNumbers,
                      float lineSpacing, const QFont& baseFont);
// The same without a progress window, for a print nobody watches (from the command line).
void printReportLines(const QString& title, const std::vector<PrintedLine>& lines,
                      bool showPageNumbers, float lineSpacing, const QFont& baseFont);
