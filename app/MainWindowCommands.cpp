// SPDX-License-Identifier: GPL-3.0-or-later
// The link commands at the bottom of the main window and under its word list.
#include "app/MainWindow.h"

#include "ProductInfo.h"
#include "analysis/StandardOccurrences.h"
#include "app/AboutBox.h"
#include "app/OccurrencesWindow.h"
#include "formats/DocumentKinds.h"
#include "gui/SentencesView.h"
#include "gui/UserDialogs.h"
#include "gui/printing/PrintProgressDialog.h"
#include "gui/printing/PrintStatisticsReport.h"
#include "gui/printing/PrinterFont.h"
#include "report/HardestSentencesPage.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every ending the program reads, from the one table of kinds, so that a new kind shows here
// without a second list to keep: ".htm, .html, … and .pdf".
QString readableEndings() {
    QStringList endings;
    for (const DocumentEnding& row : DocumentEndings) {
        endings << fromUtf8(row.ending);
    }
    const QString last = endings.takeLast();
    return endings.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

void MainWindow::viewOccurrences() {
    if (wordList->count() == 0 || documentPath_.empty()) {
        return; // no list yet, or only the remark of the first start
    }
    const QList<QListWidgetItem*> selected = wordList->selectedItems();
    if (selected.isEmpty()) {
        userDialogs().showInformation(
            this, QStringLiteral("Please select a word to view occurrences of."));
        return;
    }
    // The rows are the shown list's entries, one for one; a remark in their place
    // ("(file too large)") names no word.
    const std::vector<WordCount>& words = shownWords();
    const int row = wordList->row(selected.front());
    if (measurement_->fileTooLarge || row < 0 || static_cast<std::size_t>(row) >= words.size()) {
        return;
    }
    const WordCount& entry = words[static_cast<std::size_t>(row)];
    if (showsStandardWords()) {
        const std::vector<std::string>& keys =
            sortAtoZ->isChecked() ? standard_->aToZKeys : standard_->byFrequencyKeys;
        showOccurrences(this, entry.word, entry.count,
                        findStandardOccurrences(measurement_->text,
                                                keys.at(static_cast<std::size_t>(row)),
                                                entry.count),
                        OccurrenceStyle::WholeLines);
        return;
    }
    showOccurrences(this, entry.word, entry.count,
                    findOccurrences(measurement_->text, entry.word, entry.count));
}

void MainWindow::printReport() {
    if (!showsStandardWords()) {
        printStatisticsReport(this, measurement_->statistics, measurement_->wordLists,
                              documentPath_, printFont, printProgress_);
        return;
    }
    if (measuringStandard()) {
        userDialogs().showInformation(
            this, QStringLiteral("The document is still being measured. Please wait until it "
                                 "has finished."));
        return;
    }
    // A standard measurement that failed has no list: the report says there is nothing to print.
    const WordLists noWords;
    // Whoever chose the standard word list works with the standard measurement: the hardest
    // sentences follow on a page of their own.
    std::vector<PrintedLine> sentencesPage;
    if (standard_) {
        const std::vector<SentenceFigures>& sentences = sentencesView->sentences();
        sentencesPage =
            hardestSentencesPage(sentences, settings_.targetGrade,
                                 summariseSentences(sentences, settings_.targetGrade,
                                                    standard_->measurement.counts.words));
    }
    printStatisticsReport(this, measurement_->statistics, standard_ ? standard_->words : noWords,
                          documentPath_, printFont, printProgress_,
                          standard_ ? std::optional(standard_->measurement) : std::nullopt,
                          sentencesPage);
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
    texts.description = QStringLiteral("Scan ") + readableEndings() +
                        QStringLiteral(" files for proselyn, readability, and word frequency.");
    texts.notice = fromUtf8(product::Notice);
    texts.webAddress = fromUtf8(product::MakerWebAddress);
    showAboutBox(this, texts);
}
