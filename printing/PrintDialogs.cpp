/*
 * Routes the information message, the print dialog and the font dialog through replaceable
 * functions. Each has its own slot, a function-local static that starts as the Qt version and is
 * shared by the whole process. The Show and Run functions call whatever the slot holds, and the
 * setters swap it through Replace, which puts the Qt version back rather than leave a slot empty.
 */
#include "printing/PrintDialogs.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace {

void RealInformation(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text);
}

bool RealPrintDialog(QWidget* parent, QPrinter& printer) {
    // The printer belongs to the caller and keeps its settings between dialogs, so a range set
    // earlier is reset first.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, parent);
    // Reports always print whole; printing to a PDF file stays, it is how many people print.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QFont> RealFontDialog(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    // getFont returns a font even on cancel, so only ok tells a choice from a cancelled dialog.
    if (!ok) {
        return std::nullopt;
    }
    return chosen;
}

template <typename Fn> Fn Replace(Fn& slot, Fn fn, Fn real) {
    // The old function has to leave the slot before the slot is overwritten; passing it back to
    // the setter later undoes the swap.
    Fn previous = std::move(slot);
    slot = fn ? std::move(fn) : std::move(real);
    return previous;
}

InformationFn& Information() {
    static InformationFn fn = RealInformation;
    return fn;
}

PrintDialogFn& PrintDialog() {
    static PrintDialogFn fn = RealPrintDialog;
    return fn;
}

FontDialogFn& FontDialog() {
    static FontDialogFn fn = RealFontDialog;
    return fn;
}

} // namespace

void ShowInformation(QWidget* parent, const QString& text) {
    Information()(parent, text);
}

InformationFn SetInformationFunction(InformationFn fn) {
    // The explicit InformationFn lets all three arguments deduce the same Fn; the bare function
    // name would not compile.
    return Replace(Information(), std::move(fn), InformationFn(RealInformation));
}

bool RunPrintDialog(QWidget* parent, QPrinter& printer) {
    return PrintDialog()(parent, printer);
}

PrintDialogFn SetPrintDialogFunction(PrintDialogFn fn) {
    return Replace(PrintDialog(), std::move(fn), PrintDialogFn(RealPrintDialog));
}

std::optional<QFont> RunFontDialog(QWidget* parent, const QFont& initial) {
    return FontDialog()(parent, initial);
}

FontDialogFn SetFontDialogFunction(FontDialogFn fn) {
    return Replace(FontDialog(), std::move(fn), FontDialogFn(RealFontDialog));
}
