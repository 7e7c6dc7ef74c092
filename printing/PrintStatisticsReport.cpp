/*
 * Takes the results of a scan to the printer: it checks that there is something to print and that
 * no print is running, composes the lines, runs the print dialog and prints. Each early return
 * comes before a job has begun.
 */
#include "printing/PrintStatisticsReport.h"

#include "platform/qt/PrinterLayer.h"
#include "platform/qt/QtPrinterLayer.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintProgress01.h"
#include "printing/StatisticsReport.h"

void PrintStatisticsReport(QWidget* parent, const QString& statsText,
                           const QString& readabilityText, const std::string& wordListAtoZ,
                           const std::string& wordListByFrequency, const std::string& documentPath,
                           const QFont& baseFont) {
    if (wordListByFrequency.empty() || wordListAtoZ.empty()) {
        ShowInformation(parent, QStringLiteral("Please select a document to scan."));
        return;
    }
    // The main window stays live while pages are handed on; a second report must wait.
    if (PrintProgress || platform::Printer().Printing()) {
        ShowInformation(parent, QStringLiteral("A report is being printed. Please wait until "
                                               "it has finished."));
        return;
    }
    const QStringList lines =
        ComposeReport(statsText, readabilityText, wordListAtoZ, wordListByFrequency);
    // The dialog stores the user's choices in the system printer's own QPrinter, which is also
    // what PrintMarkupText prints on unless SetPrinter has installed another layer.
    if (!RunPrintDialog(parent, platform::SystemPrinterLayer().Device())) {
        return;
    }
    // A PrinterError raised while printing is not caught here and reaches the caller.
    PrintMarkupText(ReportTitle(documentPath), lines, true, 1.0f, baseFont);
}
