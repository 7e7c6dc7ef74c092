/*
 * Turns exceptions into text and shows them through one replaceable function.
 * ShowCurrentException() takes the exception in flight, ErrorText() words it, and
 * ShowErrorMessage() passes it to whichever function is set, falling back to stderr if that
 * throws.
 */
#include "app/ErrorHandler.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <utility>

namespace {

void RealErrorMessage(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
}

// Made on first use, so it is ready even for a caller that runs during static initialisation.
ErrorMessageFn& ErrorMessage() {
    static ErrorMessageFn fn = RealErrorMessage;
    return fn;
}

} // namespace

void ShowErrorMessage(QWidget* parent, const QString& text) {
    ErrorMessage()(parent, text);
}

ErrorMessageFn SetErrorMessageFunction(ErrorMessageFn fn) {
    ErrorMessageFn previous = std::move(ErrorMessage());
    ErrorMessage() = fn ? std::move(fn) : ErrorMessageFn(RealErrorMessage);
    return previous;
}

QString ErrorText(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the stored exception's type is found; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

void ShowCurrentException() noexcept {
    const std::exception_ptr error = std::current_exception();
    if (!error) {
        return;
    }
    try {
        ShowErrorMessage(QApplication::activeWindow(), ErrorText(error));
    } catch (...) {
        // The message box itself failed; the error must still not end the program unseen.
        std::cerr << "Proselyn: " << ErrorText(error).toStdString() << '\n';
    }
}
