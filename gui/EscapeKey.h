// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QEvent;

// The program's small windows close or cancel on the release of Escape, not on its press (a
// dialog would reject itself on the press). Returns whether event is a press or release of
// Escape, which the window then keeps from its children; onRelease runs once for a release that
// is not an auto-repeat.
bool handleEscapeRelease(QEvent* event, const std::function<void()>& onRelease);
