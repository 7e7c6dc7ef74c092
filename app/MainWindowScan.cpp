// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning the selected document and showing its figures and word lists.
#include "app/MainWindow.h"

#include "gui/Cp1252Text.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"
#include "report/LabelTexts.h"
#include "report/WordListText.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The hourglass for as long as a scan runs, also when it fails.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The labels keep the CR LF line breaks of their texts; QLabel shows CR LF as one line break.
QString labelText(std::string_view text) {
    return platform::fromCp1252(text);
}

const QString TooLarge = QStringLiteral("(file too large)");

} // namespace

void MainWindow::setLinks(bool visible, bool enabled) {
    for (LinkLabel* link : {printReportLink, printerFontLink, viewOccurrencesLink}) {
        link->setVisible(visible);
        link->setEnabled(enabled);
    }
}

const std::vector<WordCount>& MainWindow::shownWords() const {
    static const WordLists notYetMeasured;
    const WordLists& lists = showsStandardWords() ? (standard_ ? standard_->words : notYetMeasured)
                                                  : measurement_.wordLists;
    return sortAtoZ->isChecked() ? lists.aToZ : lists.byFrequency;
}

void MainWindow::showWordList() {
    wordList->clear();
    if (measurement_.fileTooLarge) {
        wordList->addItem(TooLarge);
    } else {
        for (const WordCount& entry : shownWords()) {
            wordList->addItem(QString::fromStdString(wordListLine(entry)));
        }
    }
    wordList->setAccessibleName(
        showsStandardWords() ? QStringLiteral("Every word, as the standard measurement counts it")
                             : QStringLiteral("Words used twice or more"));
    // Once there is a document, the occurrences are there to view for any word listed.
    viewOccurrencesLink->setEnabled(hasWordList());
}

void MainWindow::scanSelectedDocument() {
    const WaitCursor hourglass;
    // Whatever happens next, nothing of the document before stays behind the cleared view,
    // and a standard measurement of it still running is of no more use.
    measurement_ = {};
    standard_.reset();
    standardStop_.request_stop();
    ++scans_;
    pendingStandard_ = 0;
    formulasText->clear();
    pages->setCurrentWidget(documentTab);
    sortAtoZ->setChecked(true);
    statisticsLabel->clear();
    readabilityLabel->clear();
    documentNote->clear();
    nameFigures();
    wordList->clear();
    setLinks(true, false);
    statisticsLabel->repaint();
    readabilityLabel->repaint();
    QCoreApplication::processEvents();
    if (destroyed_) {
        return; // closed meanwhile: the working copy is gone and must stay gone
    }

    const std::string path = fileList->fileName();
    DocumentMeasurement measured = measureDocument(
        path, {.lineBreaksEndSentences = settings_.lineBreaksEndSentences, .blocks = true});
    if (!workingCopyPath_.empty()) {
        // Kept beside the program for others to read, in the 8-bit text readers of it expect
        // (a character that Windows-1252 lacks is a "?" there only); never read back here. A
        // document that gave nothing leaves it empty.
        platform::writeText(workingCopyPath_, platform::workingCopyBytes(measured.text),
                            platform::WriteMode::Scratch);
    }
    measurement_ = std::move(measured);
    documentPath_ = path;
    statisticsLabel->setText(labelText(statsText(measurement_.statistics)));
    readabilityLabel->setText(labelText(readabilityText(measurement_.statistics)));
    if (measurement_.endedAtNul) {
        // The old rule stands, but the user learns that the rest of the file was not counted.
        documentNote->setText(
            QStringLiteral("Text ends at a NUL byte at offset %1.").arg(*measurement_.endedAtNul));
    }
    nameFigures();
    if (!measurement_.fileTooLarge && !measurement_.wordLists.aToZ.empty()) {
        setLinks(true, true);
    }
    showWordList();
    startStandardMeasurement();
}

void MainWindow::changeSortOrder() {
    showWordList();
}

void MainWindow::changeWordListKind() {
    settings_.wordList =
        standardWords->isChecked() ? WordListKind::Standard : WordListKind::Classic;
    showWordList();
}

void MainWindow::toggleLineBreaksEndSentences() {
    // Only the next scan uses it; the figures on display stay those of the last scan.
    settings_.lineBreaksEndSentences = lineBreaksEndSentences->isChecked();
}
