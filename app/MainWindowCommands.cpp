// SPDX-License-Identifier: GPL-3.0-or-later
// The link commands at the bottom of the main window and under its word list.
#include "app/MainWindow.h"

#include "ProductInfo.h"
#include "analysis/WordLists.h"
#include "app/AboutBox.h"
#include "app/OccurrencesWindow.h"
#include "gui/Cp1252Text.h"
#include "gui/UserDialogs.h"
#include "gui/printing/PrintProgressDialog.h"
#include "gui/printing/PrintStatisticsReport.h"
#include "gui/printing/PrinterFont.h"

#include <QLabel>
#include <QListWidget>

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void MainWindow::viewOccurrences() {
    if (wordList->count() == 0) {
        return;
    }
    const QList<QListWidgetItem*> selected = wordList->selectedItems();
    if (selected.isEmpty()) {
        userDialogs().showInformation(
            this, QStringLiteral("Please select a word to view occurrences of."));
        return;
    }
    const WordAndCount entry = splitWordListLine(platform::toCp1252(selected.front()->text()));
    if (!entry.word.empty() && entry.count != 0) {
        analysis_.findOccurrences(entry.word, entry.count);
        showOccurrences(this, entry.word, entry.count, analysis_.occurrenceText());
    }
}

void MainWindow::printReport() {
    printStatisticsReport(this, statisticsLabel->text(), readabilityLabel->text(),
                          analysis_.wordListAtoZ(), analysis_.wordListByFrequency(),
                          analysis_.documentPath(), printFont, printProgress_);
}

void MainWindow::choosePrinterFont() {
    const PrinterFontChoice choice = ::choosePrinterFont(
        this,
        {settings_.printFont, settings_.printSize, settings_.printBold, settings_.printItalic},
        printFont);
    settings_.printFont = choice.settings.printFont;
    settings_.printSize = choice.settings.printSize;
    settings_.printBold = choice.settings.printBold;
    settings_.printItalic = choice.settings.printItalic;
    printFont = choice.font;
}

void MainWindow::showAbout() {
    AboutTexts texts;
    texts.title = fromUtf8(product::Name) + u' ' + fromUtf8(product::Version);
    texts.description =
        QStringLiteral("Scan html/text/rtf files for proselyn, readability, and word frequency.");
    texts.notice = fromUtf8(product::Notice);
    texts.webAddress = fromUtf8(product::MakerWebAddress);
    showAboutBox(this, texts);
}
