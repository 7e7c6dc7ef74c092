// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLinePrint.h"

#include "analysis/MeasureDocument.h"
#include "app/FileTypeFilter.h"
#include "app/ProgramFolder.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "app/StandardFigures.h"
#include "gui/PrinterLayer.h"
#include "gui/QtPrinterLayer.h"
#include "gui/printing/MarkupPrinter.h"
#include "gui/printing/PrinterFont.h"
#include "gui/printing/StatisticsReport.h"
#include "report/VisibleText.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <exception>
#include <stdexcept>

namespace {

// The settings file's values (read, never made), or the defaults of a first start when there
// is none.
Settings savedSettings() {
    Settings settings;
    try {
        const std::string path = settingsPath(locateProgramFolder());
        if (platform::fileExists(path)) {
            // The assignment happens only once reading and parsing have succeeded, so an exception
            // on the way leaves the defaults whole, not a mixture.
            settings = parseSettings(platform::readLines(path), std::string());
        }
    } catch (const std::exception&) {
        // No settings to be had: the defaults print just as well.
    }
    return settings;
}

// The font of the report: the one the settings name.
QFont printFontOf(const Settings& settings) {
    return preselectedPrintFont(
        {settings.printFont, settings.printSize, settings.printBold, settings.printItalic},
        initialPrintFont());
}

// The printer to use, or why there is none.
std::optional<std::string> choosePrinter(const std::optional<std::string>& name, QString& chosen) {
    // The result reads the other way round from most: nothing means success, with the name in
    // chosen, and a text is the reason for the failure. After a failure chosen may hold the
    // unknown name, so the caller must not use it.
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) {
        return "no printer is set up on this system";
    }
    if (name) {
        chosen = QString::fromStdString(*name);
        // The comparison is exact, upper and lower case included.
        if (!names.contains(chosen)) {
            return "there is no printer named \"" + *name + "\"";
        }
        return std::nullopt;
    }
    chosen = QPrinterInfo::defaultPrinterName();
    // Printers can be set up without one of them being the default, so the check for an empty list
    // above does not cover this case.
    if (chosen.isEmpty()) {
        return "no default printer is set; name one with --printer";
    }
    return std::nullopt;
}

// Throws for each document it turns down, so that the loop in printDocuments can report it and go
// on with the next one. Existence is tested before the kind of file, so a mistyped name is
// reported as missing even when its ending is wrong too.
void printReportOf(const std::string& document, const QFont& font, WordListKind wordList) {
    if (!platform::pathExists(document)) {
        throw platform::FileError(document, "No such file or directory");
    }
    // The window refuses to open such a file; printing it would measure what is no document.
    if (!isDocumentPath(document)) {
        throw std::runtime_error("not a kind of document the program reads");
    }
    // The report follows the word list chosen in the window, as its "Print Proselyn" does.
    const bool standard = wordList == WordListKind::Standard;
    const DocumentMeasurement measurement = measureDocument(document, {.standard = standard});
    if (measurement.fileTooLarge) {
        throw std::runtime_error("too large for word lists, so there is no report to print");
    }
    // measurement.standard is read only here and for the figures below, both times after
    // fileTooLarge has been ruled out and only when the standard list was asked for. Keep that
    // order: an empty optional must not be dereferenced.
    const WordLists words =
        standard ? listedWords(measurement.standard->wordCounts) : measurement.wordLists;
    if (words.aToZ.empty()) {
        throw std::runtime_error(standard
                                     ? "it holds no word, so there is no report to print"
                                     : "no word is used twice or more, so there is no report to "
                                       "print");
    }
    const std::optional<StandardMeasurement> figures =
        standard ? std::optional(measurement.standard->measurement) : std::nullopt;
    printReportLines(reportTitle(document), printedReport(measurement.statistics, words, figures),
                     true, 1.0f, font);
}

} // namespace

// The printer is settled before any document is opened, so a wrong name ends the call with nothing
// printed. After that a failure only sets the status: with three documents of which the second is
// missing, the first and third are still printed and the result is 1.
int printDocuments(const std::vector<std::string>& documents,
                   const std::optional<std::string>& printerName, std::FILE* err) {
    QString printer;
    if (const auto why = choosePrinter(printerName, printer)) {
        std::fprintf(err, "proselyn: %s\n", visibleText(*why).c_str());
        return 1;
    }
    // printReportOf is given no printer; the choice is made on the printer layer's device, which
    // has to happen before the loop.
    QPrinter& device = platform::systemPrinterLayer().device();
    device.setOutputFormat(QPrinter::NativeFormat);
    device.setPrinterName(printer);

    // Read once, so that all documents of one call share the same font and word list.
    const Settings settings = savedSettings();
    const QFont font = printFontOf(settings);
    int status = 0;
    for (const std::string& document : documents) {
        try {
            printReportOf(document, font, settings.wordList);
        } catch (const platform::FileError& e) {
            // The line already begins with the document, so an error about that same path adds
            // only its reason; an error about another path needs its full text.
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
