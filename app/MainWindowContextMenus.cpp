// SPDX-License-Identifier: GPL-3.0-or-later
// The context menus of the main window and the commands that only they (and their shortcuts)
// reach: none of them changes what the window shows until it is used.
#include "app/MainWindow.h"

#include "analysis/ComparisonRun.h"
#include "app/CompareWindow.h"
#include "gui/ErrorHandler.h"
#include "gui/ExportCsv.h"
#include "gui/FileListBox.h"
#include "gui/ShownName.h"
#include "gui/UserDialogs.h"
#include "report/CsvText.h"
#include "report/LabelTexts.h"
#include "system/Encoding.h"
#include "system/ProcessorCores.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

namespace {

// The shortcut context is the widget alone, so a key such as Ctrl+C acts only while owner itself
// has the focus and stays free for the other controls. A shortcut works only for an action added
// to a widget, hence addAction; as parent, owner also deletes the action.
QAction* makeAction(const QString& text, QWidget* owner) {
    auto* action = new QAction(text, owner);
    action->setShortcutContext(Qt::WidgetShortcut);
    owner->addAction(action);
    return action;
}

} // namespace

// Needs fileList, wordList and documentTab to exist already, since the actions and connections
// attach to them. Call it once: a second call would connect the menu requests again, and each
// right-click would then open its menu twice.
void MainWindow::createContextMenus() {
    setAcceptDrops(true); // a document or folder dropped on the window opens
    compareAction = new QAction(QStringLiteral("Compare Documents..."), this);
    compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Unlike the word list's copy key, this one works wherever the focus is in the window, which
    // is why the action is added to the window and not to the file list.
    compareAction->setShortcutContext(Qt::WindowShortcut);
    addAction(compareAction);
    connect(compareAction, &QAction::triggered, this,
            reportingErrors(this, &MainWindow::compareDocuments));

    fileList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The key named in the tip is read back from the action, so the shortcut has to be set before
    // this line; changing it there changes the tip too.
    fileList->setToolTip(QStringLiteral("Right-click for more. %1 compares every document listed.")
                             .arg(compareAction->shortcut().toString(QKeySequence::NativeText)));
    connect(fileList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { showFileListMenu(position); });
    // An open comparison says so when the list moves on to another folder.
    connect(fileList, &FileListBox::directoryChanged, this, [this] {
        // A QPointer, so it reads as null once the comparison window has been destroyed.
        if (compareWindow_) {
            compareWindow_->setListedFolder(fileList->directory());
        }
    });

    copyWordAction = makeAction(QStringLiteral("Copy"), wordList);
    copyWordAction->setShortcut(QKeySequence::Copy);
    copyListAction = makeAction(QStringLiteral("Copy List"), wordList);
    exportListAction = makeAction(QStringLiteral("Export List as CSV..."), wordList);
    connect(copyWordAction, &QAction::triggered, this,
            reportingErrors(this, &MainWindow::copySelectedWord));
    connect(copyListAction, &QAction::triggered, this,
            reportingErrors(this, &MainWindow::copyWordList));
    connect(exportListAction, &QAction::triggered, this,
            reportingErrors(this, &MainWindow::exportWordList));
    wordList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(wordList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { showWordListMenu(position); });

    copyFiguresAction = makeAction(QStringLiteral("Copy Figures"), documentTab);
    connect(copyFiguresAction, &QAction::triggered, this,
            reportingErrors(this, &MainWindow::copyFigures));
    documentTab->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(documentTab, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { showDocumentTabMenu(position); });
}

// The enabled states are worked out when the menu opens and hold only while it is up. The commands
// check the same conditions themselves, because their shortcuts reach them without passing through
// here.
void MainWindow::showWordListMenu(const QPoint& position) {
    // Only word lines count: "(file too large)" is a remark, not a list.
    const bool hasWords = hasWordList();
    copyWordAction->setEnabled(hasWords && !wordList->selectedItems().isEmpty());
    copyListAction->setEnabled(hasWords);
    exportListAction->setEnabled(hasWords);
    QMenu menu(this);
    menu.addActions({copyWordAction, copyListAction, exportListAction});
    // A list view reports the position in its viewport's coordinates, not its own, so the viewport
    // has to do the mapping.
    userDialogs().popUpMenu(menu, wordList->viewport()->mapToGlobal(position));
    // A disabled action ignores its shortcut as well. Left disabled after a menu opened with no
    // word selected, Copy would not answer Ctrl+C even once a word was selected.
    for (QAction* action : {copyWordAction, copyListAction, exportListAction}) {
        action->setEnabled(true);
    }
}

void MainWindow::showDocumentTabMenu(const QPoint& position) {
    // An empty label means that no figures are shown; copyFigures makes the same test.
    copyFiguresAction->setEnabled(!statisticsLabel->text().isEmpty());
    QMenu menu(this);
    menu.addAction(copyFiguresAction);
    userDialogs().popUpMenu(menu, documentTab->mapToGlobal(position));
    copyFiguresAction->setEnabled(true);
}

// With no selection, or with only a remark in the list, the clipboard keeps what it held.
void MainWindow::copySelectedWord() {
    const QList<QListWidgetItem*> selected = wordList->selectedItems();
    if (!selected.isEmpty() && hasWordList()) {
        QGuiApplication::clipboard()->setText(selected.front()->text());
    }
}

// Takes the text of the rows themselves, so the copy reads as the list does. Every row ends in a
// newline, the last one too: rows "a" and "b" give "a\nb\n".
void MainWindow::copyWordList() {
    if (!hasWordList()) {
        return;
    }
    QString text;
    for (int row = 0; row < wordList->count(); ++row) {
        text += wordList->item(row)->text() + u'\n';
    }
    QGuiApplication::clipboard()->setText(text);
}

// The lambda fetches the words when exportCsv calls it, so the kind and order in force at that
// moment decide what is written.
void MainWindow::exportWordList() {
    if (!hasWordList()) {
        return;
    }
    // The list as shown: in the sort order chosen now.
    exportCsv(this, QStringLiteral("Export List as CSV"), documentPath_, "-words.csv",
              [this] { return wordListCsv(shownWords()); });
}

// The label only tells whether figures are shown; the text is built anew from measurement_,
// statistics lines first, then readability lines, with a newline after the last.
void MainWindow::copyFigures() {
    if (statisticsLabel->text().isEmpty()) {
        return;
    }
    // The figures as the labels show them, one a line.
    std::vector<std::string> lines = statsLines(measurement_->statistics);
    for (std::string& line : readabilityLines(measurement_->statistics)) {
        lines.push_back(std::move(line));
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(joinLines(lines, "\n") + '\n'));
}

void MainWindow::showFileListMenu(const QPoint& position) {
    QMenu menu(this);
    menu.addAction(compareAction);
    compareAction->setEnabled(fileList->count() > 0);
    userDialogs().popUpMenu(menu, fileList->viewport()->mapToGlobal(position));
    // This action's shortcut serves the whole window, so it must not stay disabled after the menu
    // closes: the list may fill later.
    compareAction->setEnabled(true);
}

void MainWindow::compareDocuments() {
    if (compareWindow_) {
        compareWindow_->close();
    }
    // A copy of the names as listed now; later changes to the list do not reach the comparison.
    // They come from nameAt, the same source selectDocument compares with when a document is
    // chosen there.
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(fileList->count()));
    for (int row = 0; row < fileList->count(); ++row) {
        names.push_back(fileList->nameAt(row));
    }
    // The line-break option in force is the one the next scan here would use.
    compareWindow_ = new CompareWindow(fileList->directory(), names,
                                       settings_.lineBreaksEndSentences, processorCores(), this);
    compareWindow_->setTargetGrade(settings_.targetGrade);
    connect(compareWindow_, &CompareWindow::documentChosen, this,
            [this](const std::string& folder, const std::string& name) {
                // compareWindow_ is read when a document is chosen, so that a message about a
                // missing one appears over the comparison.
                runReportingErrors([&] { selectDocument(folder, name, compareWindow_); });
            });
    compareWindow_->show();
}

// Folder and name must both match the list exactly. If another folder is listed, the loop
// condition fails at row 0 and control falls straight through to the message, even if that folder
// holds a file of the same name.
void MainWindow::selectDocument(const std::string& folder, const std::string& name,
                                QWidget* askedFrom) {
    for (int row = 0; folder == fileList->directory() && row < fileList->count(); ++row) {
        if (fileList->nameAt(row) == name) {
            restoreAndBringToFront();
            // Making the selected row current again would change nothing and so signal nothing;
            // the scan has to be asked for directly.
            if (fileList->item(row)->isSelected()) {
                scanSelectedDocument(); // a pick of the selected entry scans it again
            } else {
                fileList->setCurrentRow(row);
            }
            return;
        }
    }
    // Said over the window the user asked from, where it is seen.
    userDialogs().showInformation(
        askedFrom != nullptr ? askedFrom : this,
        QStringLiteral("%1 is no longer in the list.").arg(shownFileName(name)));
}

CompareWindow* MainWindow::compareWindow() const {
    return compareWindow_;
}
