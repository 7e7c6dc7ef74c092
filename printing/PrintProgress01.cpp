/*
 * Builds the progress window and turns a click on Cancel or the release of Esc into an abort of
 * the printer's job. Both end in btnCancelClick, which does nothing unless Printer() has a job in
 * progress. Esc is caught in two places: the event filter sees keys sent to the button, which is
 * given the focus, and the dialog's own handlers see those that reach the dialog.
 */
#include "printing/PrintProgress01.h"

#include "platform/qt/PrinterLayer.h"
#include "platform/qt/ScreenSize.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

// QPointer turns null by itself when the window is destroyed, so testing it never meets a dangling
// pointer.
QPointer<TPrintProgress> PrintProgress;

namespace {

// Outer size of the window; the client area below is what remains inside a 3-pixel frame
// and a 19-pixel caption.
constexpr int OuterWidth = 251;
constexpr int OuterHeight = 109;
// Comes to 251 - 6 = 245, and the height to 109 - 19 - 6 = 84.
constexpr int ClientWidth = OuterWidth - 2 * 3;
constexpr int ClientHeight = OuterHeight - 19 - 2 * 3;

} // namespace

TPrintProgress::TPrintProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Print"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(ClientWidth, ClientHeight);
    const platform::ScreenSize screen = platform::PrimaryScreenSize();
    // Centred by the outer size, as move() places a window by its frame: on a 1920 by 1080 screen
    // it goes to (834, 485).
    move((screen.width - OuterWidth) / 2, (screen.height - OuterHeight) / 2);

    lblPrintProgress = new QLabel(QStringLiteral("Printing page nn."), this);
    lblPrintProgress->setObjectName(QStringLiteral("lblPrintProgress"));
    lblPrintProgress->setGeometry(7, 4, 229, 33);
    lblPrintProgress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPrintProgress->setWordWrap(true);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(84, 48, 75, 25);
    btnCancel->setFocus();
    btnCancel->installEventFilter(this);
    connect(btnCancel, &QPushButton::clicked, this, &TPrintProgress::btnCancelClick);
}

void TPrintProgress::btnCancelClick() {
    platform::PrinterLayer& printer = platform::Printer();
    if (!printer.Printing()) {
        return;
    }
    printer.Abort();
    lblPrintProgress->setText(QStringLiteral("Printing Cancelled !!!"));
    // Lets the new text be painted before the window closes. Other pending events run here too; a
    // second click among them stops at the Printing() test above.
    QCoreApplication::processEvents();
    close();
}

bool TPrintProgress::HandleEscape(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape) {
        return false;
    }
    // Pressing Esc would make the dialog reject itself; here only the release acts, once.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        // A held key can send repeated releases; only the real one cancels.
        btnCancelClick();
    }
    event->accept();
    // Presses and repeats count as handled as well, which keeps them from QDialog.
    return true;
}

bool TPrintProgress::eventFilter(QObject* watched, QEvent* event) {
    if (HandleEscape(event)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPrintProgress::keyPressEvent(QKeyEvent* event) {
    if (!HandleEscape(event)) {
        QDialog::keyPressEvent(event);
    }
}

void TPrintProgress::keyReleaseEvent(QKeyEvent* event) {
    if (!HandleEscape(event)) {
        QDialog::keyReleaseEvent(event);
    }
}
