#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The general error handler: an error that escapes a command is shown in a message box and the
// program goes on, the rest of that command skipped. The application object routes every event
// handler through it; code that runs outside an event (the window's creation and destruction)
// uses RunReportingErrors.

// The message box that shows an error's text; tests answer it.
using ErrorMessageFn = std::function<void(QWidget* parent, const QString& text)>;
void ShowErrorMessage(QWidget* parent, const QString& text);
ErrorMessageFn
SetErrorMessageFunction(ErrorMessageFn fn); // empty: the real box; returns the previous

// The text shown for an error: what() read as UTF-8, or a plain sentence for anything else.
QString ErrorText(const std::exception_ptr& error);

// Shows the error being handled (call it inside a catch block) over the active window.
// Never throws.
void ShowCurrentException() noexcept;

// Runs fn; an error it raises is shown and goes no further. Returns whether fn ran to its end.
template <typename Fn> bool RunReportingErrors(Fn&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

// A window command bound for connect(): an error it raises is reported where it happens. Left
// to unwind through the toolkit's own event dispatch (which notify() still catches), it would
// leave the toolkit's event objects behind.
template <typename Window> auto ReportingErrors(Window* window, void (Window::*command)()) {
    return [window, command] { RunReportingErrors([&] { (window->*command)(); }); };
}
