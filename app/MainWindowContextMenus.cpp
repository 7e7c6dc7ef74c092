// The context menus of the main window and the commands that only they (and their shortcuts)
// reach: none of them changes what the window shows until it is used.
#include "app/MainWindow.h"

#include "analysis/ComparisonRun.h"
#include "app/CompareWindow.h"
#include "app/ErrorHandler.h"
#include "app/FileListBox.h"
#include "platform/qt/UserDialogs.h"

#include <QAction>
#include <QFile>
#include <QMenu>

void MainWindow::createContextMenus() {
    compareAction = new QAction(QStringLiteral("Compare Documents..."), this);
    compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    compareAction->setShortcutContext(Qt::WindowShortcut);
    addAction(compareAction);
    connect(compareAction, &QAction::triggered, this,
            reportingErrors(this, &MainWindow::compareDocuments));

    fileList->setContextMenuPolicy(Qt::CustomContextMenu);
    fileList->setToolTip(QStringLiteral("Right-click for more. %1 compares every document listed.")
                             .arg(compareAction->shortcut().toString(QKeySequence::NativeText)));
    connect(fileList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { showFileListMenu(position); });
}

void MainWindow::showFileListMenu(const QPoint& position) {
    QMenu menu(this);
    menu.addAction(compareAction);
    compareAction->setEnabled(fileList->count() > 0);
    userDialogs().popUpMenu(menu, fileList->viewport()->mapToGlobal(position));
    compareAction->setEnabled(true);
}

void MainWindow::compareDocuments() {
    if (compareWindow_) {
        compareWindow_->close();
    }
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(fileList->count()));
    for (int row = 0; row < fileList->count(); ++row) {
        names.push_back(fileList->nameAt(row));
    }
    // The line-break option in force is the one the next scan here would use.
    compareWindow_ = new CompareWindow(fileList->directory(), names,
                                       settings_.lineBreaksEndSentences, comparisonWorkers(), this);
    connect(compareWindow_, &CompareWindow::documentChosen, this,
            [this](const std::string& name) { runReportingErrors([&] { selectDocument(name); }); });
    compareWindow_->show();
}

void MainWindow::selectDocument(const std::string& name) {
    for (int row = 0; row < fileList->count(); ++row) {
        if (fileList->nameAt(row) == name) {
            restoreAndBringToFront();
            if (fileList->item(row)->isSelected()) {
                scanSelectedDocument(); // a pick of the selected entry scans it again
            } else {
                fileList->setCurrentRow(row);
            }
            return;
        }
    }
    userDialogs().showInformation(this,
                                  QStringLiteral("%1 is no longer in the list.")
                                      .arg(QFile::decodeName(QByteArray::fromStdString(name))));
}

CompareWindow* MainWindow::compareWindow() const {
    return compareWindow_;
}
