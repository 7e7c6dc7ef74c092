#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The modal dialogs of printing, each behind a function that tests replace to answer it.
// Every setter returns the function it replaces; an empty function restores the real dialog.

// An information message with a single OK button.
using InformationFn = std::function<void(QWidget* parent, const QString& text)>;
void ShowInformation(QWidget* parent, const QString& text);
InformationFn SetInformationFunction(InformationFn fn);

// The print dialog on printer; true when the user chose to print.
using PrintDialogFn = std::function<bool(QWidget* parent, QPrinter& printer)>;
bool RunPrintDialog(QWidget* parent, QPrinter& printer);
PrintDialogFn SetPrintDialogFunction(PrintDialogFn fn);

// The font dialog opened on initial; the chosen font, or nothing when cancelled.
using FontDialogFn = std::function<std::optional<QFont>(QWidget* parent, const QFont& initial)>;
std::optional<QFont> RunFontDialog(QWidget* parent, const QFont& initial);
FontDialogFn SetFontDialogFunction(FontDialogFn fn);
