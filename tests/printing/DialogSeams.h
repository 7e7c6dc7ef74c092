/*
 * Swaps the print dialog functions for a test's own answers and puts the previous ones back when
 * the scope ends.
 */
#pragma once

#include "printing/PrintDialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <utility>

// Answers the print dialogs for the duration of a test.
class ScopedDialogs {
public:
    // The setters return the function they replace, which is kept for the destructor. Without a
    // font answer, Unexpected is installed.
    ScopedDialogs(InformationFn information, PrintDialogFn print, FontDialogFn font = {})
        : information_(SetInformationFunction(std::move(information))),
          print_(SetPrintDialogFunction(std::move(print))),
          font_(SetFontDialogFunction(font ? std::move(font) : FontDialogFn(Unexpected))) {}
    ~ScopedDialogs() {
        SetInformationFunction(std::move(information_));
        SetPrintDialogFunction(std::move(print_));
        SetFontDialogFunction(std::move(font_));
    }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    // Records a failure and answers as if nothing was chosen, so the test goes on instead of
    // waiting at a window.
    static std::optional<QFont> Unexpected(QWidget*, const QFont&) {
        ADD_FAILURE() << "font dialog opened";
        return std::nullopt;
    }
    InformationFn information_;
    PrintDialogFn print_;
    FontDialogFn font_;
};
