// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLinePrint.h"

#include "analysis/DocumentAnalysis.h"
#include "app/FileTypeFilter.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "gui/Cp1252Text.h"
#include "gui/PrinterLayer.h"
#include "gui/QtPrinterLayer.h"
#include "gui/printing/MarkupPrinter.h"
#include "gui/printing/PrinterFont.h"
#include "gui/printing/StatisticsReport.h"
#include "report/LabelTexts.h"
#include "report/VisibleText.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <exception>
#include <stdexcept>

namespace {

// The font of the report: the one the settings file names (read, never made), or the
// defaults of a first start when there is none.
QFont savedPrintFont() {
    Settings settings;
    settings.printFont = "Arial";
    try {
        const std::string path = settingsPath(locateProgramFolder());
        if (platform::fileExists(path)) {
            settings = parseSettings(platform::readLines(path), std::string());
        }
    } catch (const std::exception&) {
        // No settings to be had: the defaults print just as well.
    }
    return preselectedPrintFont(
        {settings.printFont, settings.printSize, settings.printBold, settings.printItalic},
        initialPrintFont());
}

// The printer to use, or why there is none.
std::optional<std::string> choosePrinter(const std::optional<std::string>& name, QString& chosen) {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) {
        return "no printer is set up on this system";
    }
    if (name) {
        chosen = QString::fromStdString(*name);
        if (!names.contains(chosen)) {
            return "there is no printer named \"" + *name + "\"";
        }
        return std::nullopt;
    }
    chosen = QPrinterInfo::defaultPrinterName();
    if (chosen.isEmpty()) {
        return "no default printer is set; name one with --printer";
    }
    return std::nullopt;
}

void printReportOf(const std::string& document, DocumentAnalysis& analysis, const QFont& font) {
    if (!platform::pathExists(document)) {
        throw platform::FileError(document, "No such file or directory");
    }
    // The window refuses to open such a file; printing it would measure what is no document.
    if (!isDocumentPath(document)) {
        throw std::runtime_error("not a kind of document the program reads");
    }
    analysis.reset();
    analysis.scanDocument(document);
    if (analysis.fileTooLarge()) {
        throw std::runtime_error("too large for word lists, so there is no report to print");
    }
    analysis.buildWordFrequency();
    if (analysis.wordListAtoZ().empty()) {
        throw std::runtime_error("no word is used twice or more, so there is no report to print");
    }
    const QStringList lines =
        composeReport(platform::fromCp1252(statsText(analysis.statistics())),
                      platform::fromCp1252(readabilityText(analysis.statistics())),
                      analysis.wordListAtoZ(), analysis.wordListByFrequency());
    printMarkupText(reportTitle(document), lines, true, 1.0f, font);
}

} // namespace

int printDocuments(const std::vector<std::string>& documents,
                   const std::optional<std::string>& printerName, std::FILE* err) {
    QString printer;
    if (const auto why = choosePrinter(printerName, printer)) {
        std::fprintf(err, "proselyn: %s\n", visibleText(*why).c_str());
        return 1;
    }
    QPrinter& device = platform::systemPrinterLayer().device();
    device.setOutputFormat(QPrinter::NativeFormat);
    device.setPrinterName(printer);

    // The working copies go to a folder of this run's own: a running copy's stay untouched.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(err, "proselyn: cannot create a temporary folder\n");
        return 1;
    }
    DocumentAnalysis analysis(scratch.filePath(QStringLiteral("rawdoc.txt")).toStdString());
    const QFont font = savedPrintFont();
    int status = 0;
    for (const std::string& document : documents) {
        try {
            printReportOf(document, analysis, font);
        } catch (const platform::FileError& e) {
            std::fprintf(err, "proselyn: %s: %s\n", visibleText(document).c_str(),
                         visibleText(e.path() == document ? e.reason() : e.what()).c_str());
            status = 1;
        } catch (const std::exception& e) {
            std::fprintf(err, "proselyn: %s: %s\n", visibleText(document).c_str(),
                         visibleText(e.what()).c_str());
            status = 1;
        }
    }
    return status;
}
