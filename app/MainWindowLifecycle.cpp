// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life: creation, first showing, closing, a later start handing over, and
// the folder it lists.
#include "app/MainWindow.h"

#include "app/ProgramFolder.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"
#include "app/WorkingCopyWriter.h"
#include "gui/Cursors.h"
#include "gui/FileListBox.h"
#include "gui/FolderBrowser.h"
#include "gui/LinkLabel.h"
#include "gui/SentencesView.h"
#include "system/Paths.h"
#include "system/TemporaryFiles.h"
#include "system/TextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>

void MainWindow::initialise() {
    platform::installHandCursor();
    const bool located = programFolder_.empty();
    programFolder_ = located ? locateProgramFolder() : platform::withTrailingSlash(programFolder_);
    // A folder that can hold no working copy (read-only media, a folder gone) leaves the window
    // measuring without one, instead of every document failing on the copy it cannot write.
    workingCopyPath_ = isFolderWritable(programFolder_)
                           ? programFolder_ + std::string(WorkingCopyName)
                           : std::string();
    // What a killed copy left half-written is of no use to anyone; this copy holds the
    // single-instance guard, so no other copy is writing there now.
    platform::removeStaleTemporaryFiles(
        programFolder_, {std::string(WorkingCopyName), std::string(SettingsFileName)});
    const std::string documentFolder =
        located ? firstDocumentFolder(programFolder_) : programFolder_;
    settings_.openDir = documentFolder;
    loadSettings(programFolder_, documentFolder, settings_);
    lineBreaksEndSentences->setChecked(settings_.lineBreaksEndSentences);
    (showsStandardWords() ? standardWords : classicWords)->setChecked(true);
    sentencesView->setTargetGrade(settings_.targetGrade);
    printReportLink->hide();
    printerFontLink->hide();
    viewOccurrencesLink->hide();
    showSelectDocumentHint();
    fileList->setDirectory(settings_.openDir);
    if (fileList->count() > 0) {
        removeAdjacentDuplicates();
    }
}

void MainWindow::showSelectDocumentHint() {
    // Until the first selection, each pane says what fills it; the first scan clears them all.
    const QString hint = QStringLiteral("Select a document to measure it.");
    documentNote->setText(hint);
    formulasText->setPlainText(hint);
    wordList->clear();
    auto* item = new QListWidgetItem(hint, wordList);
    item->setFlags(Qt::ItemIsEnabled); // a remark, not a word to select
}

void MainWindow::prepareFirstShow() {
    if (!programFolder_.empty()) {
        restoreBounds(this, settings_.window);
    }
}

void MainWindow::shutDown() {
    destroyed_ = true; // once, even when a step fails
    // The measurement's workers stop on their own; nobody waits for them. The working copy's
    // writer is waited for, or it could bring back the file removed below.
    measureStop_.request_stop();
    workingCopyWriter_->finish();
    if (programFolder_.empty()) {
        return; // no folder was found at start (and the user was told why): nothing to tidy or keep
    }
    if (platform::fileExists(workingCopyPath_)) {
        platform::deleteFile(workingCopyPath_);
    }
    settings_.window = boundsOf(this);
    saveSettings(programFolder_, settings_);
}

void MainWindow::restoreAndBringToFront() {
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
    // The window the user last worked in: an open dialog rather than the window it blocks.
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) {
        front = this;
    }
    front->raise();
    front->activateWindow();
}

void MainWindow::removeAdjacentDuplicates() {
    for (int i = fileList->count() - 2; i >= 0; --i) {
        if (fileList->nameAt(i) == fileList->nameAt(i + 1)) {
            delete fileList->takeItem(i + 1);
        }
    }
}

void MainWindow::browseForFolder() {
    const std::optional<std::string> choice =
        ::browseForFolder(this, settings_.openDir, "Please select a folder.");
    if (!choice) {
        return;
    }
    const std::string& chosen = *choice;
    fileList->clear();
    if (!platform::directoryExists(chosen)) {
        return;
    }
    fileList->setDirectory(chosen);
    if (fileList->count() == 0) {
        return; // the folder stays, so the next start and the next Browse begin where they were
    }
    removeAdjacentDuplicates();
    settings_.openDir = platform::withTrailingSlash(chosen);
}
