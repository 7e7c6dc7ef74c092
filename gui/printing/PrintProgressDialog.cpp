// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/PrintProgressDialog.h"

#include "gui/EscapeKey.h"
#include "gui/PrinterLayer.h"
#include "gui/ScreenSize.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Outer size of the window; the client area below is what remains inside a 3-pixel frame
// and a 19-pixel caption.
constexpr int OuterWidth = 251;
constexpr int OuterHeight = 109;
// With the figures above the client area is 245 by 84: 251 less a frame on both sides, and 109
// less caption and frame.
constexpr int ClientWidth = OuterWidth - 2 * 3;
constexpr int ClientHeight = OuterHeight - 19 - 2 * 3;

} // namespace

PrintProgressDialog::PrintProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Print"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(ClientWidth, ClientHeight);
    const platform::ScreenSize screen = platform::primaryScreenSize();
    // move() places the window frame included, so the outer size is what gets centred: on a screen
    // 1920 wide the left edge lands at (1920 - 251) / 2 = 834.
    move((screen.width - OuterWidth) / 2, (screen.height - OuterHeight) / 2);

    // The dialog is the parent of label and button and deletes both. This text stands only until
    // the print loop sets its own.
    progressLabel = new QLabel(QStringLiteral("Printing page nn."), this);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    progressLabel->setGeometry(7, 4, 229, 33);
    progressLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    progressLabel->setWordWrap(true);

    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(84, 48, 75, 25);
    cancelButton->setFocus();
    // The focused button receives key events before the dialog does, so the dialog filters them to
    // catch Escape there.
    cancelButton->installEventFilter(this);
    connect(cancelButton, &QPushButton::clicked, this, &PrintProgressDialog::cancelPrinting);
}

// Runs while the print loop hands a page on. That loop finds printing() false after newPage() and
// returns without ending the job.
void PrintProgressDialog::cancelPrinting() {
    platform::PrinterLayer& printer = platform::printer();
    if (!printer.printing()) {
        return;
    }
    printer.abort();
    // The text is the one users know from earlier versions, exclamation marks and all.
    progressLabel->setText(QStringLiteral("Printing Cancelled !!!"));
    // Lets the cancelled text be painted before close() takes the window away.
    QCoreApplication::processEvents();
    close();
}

// Returning true keeps a handled event from the button; the key handlers below serve events that
// reach the dialog itself.
bool PrintProgressDialog::eventFilter(QObject* watched, QEvent* event) {
    if (handleEscapeRelease(event, [this] { cancelPrinting(); })) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PrintProgressDialog::keyPressEvent(QKeyEvent* event) {
    if (!handleEscapeRelease(event, [this] { cancelPrinting(); })) {
        QDialog::keyPressEvent(event);
    }
}

void PrintProgressDialog::keyReleaseEvent(QKeyEvent* event) {
    if (!handleEscapeRelease(event, [this] { cancelPrinting(); })) {
        QDialog::keyReleaseEvent(event);
    }
}
