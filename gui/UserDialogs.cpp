// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/UserDialogs.h"

#include "ProductInfo.h"
#include "gui/FontDialogAnswer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// Message boxes carry the program's name, with no version that would age.
QString applicationTitle() {
    // The length goes with the pointer, so the name need not end in a null character.
    return QString::fromUtf8(product::Name.data(), static_cast<qsizetype>(product::Name.size()));
}

void systemError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, applicationTitle(), text);
}

void systemInformation(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, applicationTitle(), text);
}

// Paths travel as the file system's bytes and are decoded for Qt and encoded again on return,
// while the title is UTF-8.
std::optional<std::string> systemFolder(QWidget* parent, const std::string& startFolder,
                                        const std::string& title) {
    // Without a parent the active window stands in, so that the dialog still belongs to a window.
    const QString chosen = QFileDialog::getExistingDirectory(
        parent != nullptr ? parent : QApplication::activeWindow(), QString::fromStdString(title),
        QFile::decodeName(QByteArray::fromStdString(startFolder)));
    // Qt returns an empty string when the user cancels.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(chosen).toStdString();
}

// fontDialogAnswer runs the dialog through the callback, which gives true only when the user
// accepts; the dialog itself lives until this function returns.
std::optional<QFont> systemFont(QWidget* parent, const QFont& initial) {
    QFontDialog dialog(parent);
    return fontDialogAnswer(dialog, initial,
                            [](QFontDialog& shown) { return shown.exec() == QDialog::Accepted; });
}

bool systemPrinter(QWidget* parent, QPrinter& printer) {
    // A printer used before may still hold a page range, so it is reset before the dialog is built
    // on it.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, parent);
    // Reports always print whole; printing to a PDF file stays, it is how many people print.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

void systemOpenUrl(const QUrl& url) {
    // Whether a browser opened is not checked: there is nothing useful to say if none did.
    QDesktopServices::openUrl(url);
}

std::optional<std::string> systemSaveFile(QWidget* parent, const QString& title,
                                          const std::string& suggestedPath, const QString& filter) {
    // The dialog asks before it replaces a file.
    const QString chosen = QFileDialog::getSaveFileName(
        parent, title, QFile::decodeName(QByteArray::fromStdString(suggestedPath)), filter);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(chosen).toStdString();
}

// exec returns only when the menu has closed, which the callers rely on: they keep the menu on the
// stack. It gives a null pointer when the menu is dismissed.
QAction* systemPopUpMenu(QMenu& menu, const QPoint& globalPos) {
    return menu.exec(globalPos);
}

} // namespace

// The functions are matched to the struct's members by position. The first two have the same
// signature, so swapping them would still compile.
UserDialogs systemDialogs() {
    return {systemError,   systemInformation, systemFolder,   systemFont,
            systemPrinter, systemOpenUrl,     systemSaveFile, systemPopUpMenu};
}

// Made at the first call and shared from then on: replacing a member through the reference changes
// what later callers get.
UserDialogs& userDialogs() {
    static UserDialogs dialogs = systemDialogs();
    return dialogs;
}
