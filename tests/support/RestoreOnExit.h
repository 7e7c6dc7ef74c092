// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

// Keeps a copy of a variable's value and puts it back when the scope ends, however it ends:
// a test that replaces shared state (the dialogs in use, an installed provider) leaves it as
// it found it, even when an assertion returns early or an exception escapes.
template <typename T> class RestoreOnExit {
public:
    explicit RestoreOnExit(T& variable) : variable_(variable), saved_(variable) {}
    ~RestoreOnExit() { variable_ = std::move(saved_); }

    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    T& variable_;
    T saved_;
};
