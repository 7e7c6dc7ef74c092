// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class PrintProgressDialog;

// Prints lines (in the line markup of gui/printing/LineMarkup.h) as one job on platform::printer(),
// with title in every page header and, when showPageNumbers is set, "Page N" at the foot of
// every page. baseFont is copied onto the printer, never changed. progress is shown while the
// job runs and hidden at its end; a Cancel there ends the print quietly. Errors of the printer
// (platform::PrinterError, a job already in progress among them) propagate after the job has
// been discarded and the progress window hidden.
void printMarkupText(PrintProgressDialog& progress, const QString& title, const QStringList& lines,
                     bool showPageNumbers, float lineSpacing, const QFont& baseFont);
// The same without a progress window, for a print nobody watches (from the command line).
void printMarkupText(const QString& title, const QStringList& lines, bool showPageNumbers,
                     float lineSpacing, const QFont& baseFont);
