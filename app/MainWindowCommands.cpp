// SPDX-License-Identifier: GPL-3.0-or-later
// The link commands at the bottom of the main window and under its word list.
#include "app/MainWindow.h"

#include "ProductInfo.h"
#include "analysis/StandardOccurrences.h"
#include "app/AboutBox.h"
#include "app/OccurrencesWindow.h"
#include "gui/SentencesView.h"
#include "gui/UserDialogs.h"
#include "gui/printing/PrintProgressDialog.h"
#include "gui/printing/PrintStatisticsReport.h"
#include "gui/printing/PrinterFont.h"
#include "report/HardestSentencesPage.h"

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
    // The rows are the shown list's entries, one for one; a remark in their place
    // ("(file too large)") names no word.
    const std::vector<WordCount>& words = shownWords();
    const int row = wordList->row(selected.front());
    if (measurement_.fileTooLarge || row < 0 || static_cast<std::size_t>(row) >= words.size()) {
        return;
    }
    const WordCount& entry = words[static_cast<std::size_t>(row)];
    if (showsStandardWords()) {
        showOccurrences(this, entry.word, entry.count,
                        findStandardOccurrences(measurement_.text, entry.word, entry.count));
        return;
    }
    showOccurrences(this, entry.word, entry.count,
                    findOccurrences(measurement_.text, entry.word, entry.count));
}

void MainWindow::printReport() {
    // Whoever chose the standard word list works with the standard measurement: the hardest
    // sentences follow on a page of their own. The classic report stays as it always was.
    std::vector<PrintedLine> sentencesPage;
    if (showsStandardWords() && standard_) {
        const std::vector<SentenceFigures>& sentences = sentencesView->sentences();
        sentencesPage =
            hardestSentencesPage(sentences, settings_.targetGrade,
                                 summariseSentences(sentences, settings_.targetGrade,
                                                    standard_->measurement.counts.words));
    }
    printStatisticsReport(this, measurement_.statistics, measurement_.wordLists, documentPath_,
                          printFont, printProgress_, sentencesPage);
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
