// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/UserDialogs.h"
#include "tests/support/RestoreOnExit.h"

#include <QPrinter>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A set of dialogs in which every one fails the test when it opens. A test puts it in use
// (keeping a RestoreOnExit of userDialogs()) and then answers only the dialogs it expects, so
// no test ever waits on a real dialog.
inline UserDialogs unexpectedDialogs() {
    UserDialogs dialogs;
    dialogs.showError = [](QWidget*, const QString& text) {
        ADD_FAILURE() << "error shown: " << text.toStdString();
    };
    dialogs.showInformation = [](QWidget*, const QString& text) {
        ADD_FAILURE() << "message shown: " << text.toStdString();
    };
    dialogs.chooseFolder = [](QWidget*, const std::string&,
                              const std::string&) -> std::optional<std::string> {
        ADD_FAILURE() << "folder browser opened";
        return std::nullopt;
    };
    dialogs.chooseFont = [](QWidget*, const QFont&) -> std::optional<QFont> {
        ADD_FAILURE() << "font dialog opened";
        return std::nullopt;
    };
    dialogs.choosePrinter = [](QWidget*, QPrinter&) {
        ADD_FAILURE() << "print dialog opened";
        return false;
    };
    dialogs.openUrl = [](const QUrl& url) {
        ADD_FAILURE() << "web address opened: " << url.toString().toStdString();
    };
    return dialogs;
}
