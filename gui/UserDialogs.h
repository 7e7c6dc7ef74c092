// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QMenu;
class QPoint;
class QPrinter;
class QAction;
class QUrl;
class QWidget;

// Every modal dialog the program opens, and the hand-off of a web address to the browser, in
// one place. Each is a function that the program takes from the system and a test replaces
// with its own answer, so that no test ever waits on a real dialog.
struct UserDialogs {
    // An error's text in a message box (the general error handler).
    std::function<void(QWidget* parent, const QString& text)> showError;
    // An information message with a single OK button.
    std::function<void(QWidget* parent, const QString& text)> showInformation;
    // The folder browser opened on startFolder (empty: its own default); the chosen folder, or
    // nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& startFolder,
                                             const std::string& title)>
        chooseFolder;
    // The font dialog opened on initial; the chosen font, or nothing when cancelled.
    std::function<std::optional<QFont>(QWidget* parent, const QFont& initial)> chooseFont;
    // The print dialog on printer; true when the user chose to print.
    std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;
    // Opens a web address in the user's browser.
    std::function<void(const QUrl& url)> openUrl;
    // The save dialog opened on suggestedPath, offering filter (e.g. "CSV files (*.csv)"); the
    // chosen path, or nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const QString& title,
                                             const std::string& suggestedPath,
                                             const QString& filter)>
        chooseSaveFile;
    // A context menu shown at globalPos until the user picks an action (which is then
    // triggered) or dismisses it; the picked action, or none.
    std::function<QAction*(QMenu& menu, const QPoint& globalPos)> popUpMenu;
};

// The system's dialogs.
UserDialogs systemDialogs();

// The dialogs in use: the system's until a test replaces one.
UserDialogs& userDialogs();
