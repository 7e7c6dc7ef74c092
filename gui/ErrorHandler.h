// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

class QWidget;

// The general error handler: an error that escapes a command is shown in a message box and the
// program goes on, the rest of that command skipped. The application object routes every event
// handler through it; code that runs outside an event (the window's creation and destruction)
// uses runReportingErrors. The message box is userDialogs().showError.

// The text shown for an error: what() read as UTF-8, or a plain sentence for anything else.
QString errorText(const std::exception_ptr& error);

// Shows the error being handled (call it inside a catch block) over the active window.
// Never throws.
void showCurrentException() noexcept;

// Runs fn; an error it raises is shown and goes no further. Returns whether fn ran to its end.
template <typename Fn> bool runReportingErrors(Fn&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (...) {
        showCurrentException();
        return false;
    }
}

// A window command bound for connect(): an error it raises is reported where it happens. Left
// to unwind through the toolkit's own event dispatch (which notify() still catches), it would
// leave the toolkit's event objects behind.
template <typename Window> auto reportingErrors(Window* window, void (Window::*command)()) {
    return [window, command] { runReportingErrors([&] { (window->*command)(); }); };
}
