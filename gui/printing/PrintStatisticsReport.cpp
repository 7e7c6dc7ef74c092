// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/PrintStatisticsReport.h"

#include "gui/PrinterLayer.h"
#include "gui/QtPrinterLayer.h"
#include "gui/UserDialogs.h"
#include "gui/printing/MarkupPrinter.h"
#include "gui/printing/PrintProgressDialog.h"
#include "gui/printing/StatisticsReport.h"

#include <memory>

void printStatisticsReport(QWidget* parent, const TextStatistics& statistics,
                           const WordLists& lists, const std::string& documentPath,
                           const QFont& baseFont, QPointer<PrintProgressDialog>& running,
                           const std::optional<StandardMeasurement>& standard,
                           const std::vector<PrintedLine>& appendedPages) {
    if (lists.byFrequency.empty() || lists.aToZ.empty()) {
        userDialogs().showInformation(parent, QStringLiteral("Please select a document to scan."));
        return;
    }
    // The main window stays live while pages are handed on; a second report must wait.
    if (running || platform::printer().printing()) {
        // running stands for a print with a progress window begun here; printing() also finds a
        // job begun without one.
        userDialogs().showInformation(parent,
                                      QStringLiteral("A report is being printed. Please wait "
                                                     "until it has finished."));
        return;
    }
    std::vector<PrintedLine> lines = printedReport(statistics, lists, standard);
    // Joined into one list, the report and the appended pages share one job, one title and one run
    // of page numbers.
    lines.insert(lines.end(), appendedPages.begin(), appendedPages.end());
    if (!userDialogs().choosePrinter(parent, platform::systemPrinterLayer().device())) {
        return;
    }
    const auto progress = std::make_unique<PrintProgressDialog>();
    // Only a borrowed pointer: progress owns the window and, declared outside the try block,
    // outlives both resets of running below.
    running = progress.get();
    try {
        // Prints with page numbers and single line spacing. A cancelled print returns normally
        // too, so it passes through the same reset as a finished one; only errors take the catch
        // branch.
        printReportLines(*progress, reportTitle(documentPath), lines, true, 1.0f, baseFont);
    } catch (...) {
        running = nullptr;
        throw;
    }
    running = nullptr;
}
