// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning the selected document and showing its figures and word lists.
#include "app/MainWindow.h"

#include "gui/Cp1252Text.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"
#include "report/LabelTexts.h"
#include "system/TextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The hourglass for as long as a scan runs, also when it fails.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The labels keep the analysis's CR LF line breaks: the printed report reads them back as they
// stand, and QLabel shows CR LF as one line break.
QString labelText(std::string_view text) {
    return platform::fromCp1252(text);
}

const QString TooLarge = QStringLiteral("(file too large)");
const QString NoWordLists = QStringLiteral("(word lists unavailable)");

} // namespace

void MainWindow::setLinks(bool visible, bool enabled) {
    for (LinkLabel* link : {printReportLink, printerFontLink, viewOccurrencesLink}) {
        link->setVisible(visible);
        link->setEnabled(enabled);
    }
}

void MainWindow::showWordList() {
    wordList->clear();
    const std::string& list =
        sortAtoZ->isChecked() ? analysis_.wordListAtoZ() : analysis_.wordListByFrequency();
    for (const std::string& line : platform::splitLines(list)) {
        wordList->addItem(platform::fromCp1252(line));
    }
}

void MainWindow::scanSelectedDocument() {
    const WaitCursor hourglass;
    analysis_.clearFileTooLarge();
    pages->setCurrentWidget(documentTab);
    sortAtoZ->setChecked(true);
    statisticsLabel->clear();
    readabilityLabel->clear();
    nameFigures();
    wordList->clear();
    setLinks(true, false);
    statisticsLabel->repaint();
    readabilityLabel->repaint();
    QCoreApplication::processEvents();
    if (destroyed_) {
        return; // closed meanwhile: the working copy is gone and must stay gone
    }

    analysis_.setLineBreaksEndSentences(settings_.lineBreaksEndSentences);
    analysis_.scanDocument(fileList->fileName());
    statisticsLabel->setText(labelText(statsText(analysis_.statistics())));
    readabilityLabel->setText(labelText(readabilityText(analysis_.statistics())));
    nameFigures();
    if (analysis_.fileTooLarge()) {
        wordList->addItem(TooLarge);
    }
    if (!analysis_.keepsWorkingCopy() && !analysis_.fileTooLarge()) {
        // No folder was found at start to keep the working copy in, and the lists are read
        // back from it.
        wordList->addItem(NoWordLists);
        return;
    }
    if (wordList->count() == 0 && !analysis_.fileTooLarge()) {
        analysis_.buildWordFrequency();
        if (!analysis_.wordListAtoZ().empty()) {
            setLinks(true, true);
        }
        showWordList();
    }
}

void MainWindow::changeSortOrder() {
    if (analysis_.fileTooLarge()) {
        wordList->clear();
        wordList->addItem(TooLarge);
        return;
    }
    if (!analysis_.keepsWorkingCopy()) {
        return; // the list says why it is empty
    }
    showWordList();
}

void MainWindow::toggleLineBreaksEndSentences() {
    // Only the next scan uses it; the figures on display stay those of the last scan.
    settings_.lineBreaksEndSentences = lineBreaksEndSentences->isChecked();
}
