// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ErrorHandler.h"

#include "gui/UserDialogs.h"
#include "report/VisibleText.h"

#include <QApplication>

#include <iostream>

QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromStdString(visibleText(e.what()));
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

void showCurrentException() noexcept {
    const std::exception_ptr error = std::current_exception();
    if (!error) {
        return;
    }
    try {
        userDialogs().showError(QApplication::activeWindow(), errorText(error));
    } catch (...) {
        // The message box itself failed; the error must still not end the program unseen.
        std::cerr << "Proselyn: " << errorText(error).toStdString() << '\n';
    }
}
