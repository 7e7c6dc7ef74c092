// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "gui/FileListBox.h"

#include <QDialog>

// Drives the main window with mouse events and reads back what its lists show. The helpers use
// form_, so a test calls open() before them. click() returns at once, while pick() follows it with
// waitForFigures(), after which the document's results can be checked.
std::vector<std::string> WindowTest::listed() const {
    std::vector<std::string> names;
    for (int row = 0; row < form_->fileList->count(); ++row) {
        names.push_back(form_->fileList->nameAt(row));
    }
    return names;
}

void WindowTest::pick(const std::string& name) {
    click(name);
    waitForFigures();
}

void WindowTest::click(const std::string& name) {
    FileListBox* list = form_->fileList;
    for (int row = 0; row < list->count(); ++row) {
        if (list->nameAt(row) == name) {
            QListWidgetItem* entry = list->item(row);
            // An entry scrolled out of view has its rectangle outside the viewport, where the
            // click would miss it.
            list->scrollToItem(entry);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(entry).center());
            return;
        }
    }
    ADD_FAILURE() << name << " is not listed";
}

void WindowTest::waitForFigures() const {
    // Both jobs must be idle in the same check; after 30 seconds the test fails but goes on.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !form_->measuringDocument() && !form_->writingWorkingCopy(); }, 30'000));
}

std::vector<std::string> WindowTest::linesOf(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int row = 0; row < list->count(); ++row) {
        lines.push_back(list->item(row)->text().toStdString());
    }
    return lines;
}

WhileModal::WhileModal(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) {
            // The timer is single-shot, so each look that finds no modal window has to arm it
            // again.
            timer_.start(10); // not on screen yet
            return;
        }
        ran_ = true;
        act_(window);
        // act_ may have closed the dialog already; one still visible is rejected, which ends its
        // modal loop.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
        }
    });
    timer_.start();
}

void clickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
