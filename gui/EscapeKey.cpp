// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/EscapeKey.h"

#include <QKeyEvent>

// Claims presses and releases of Escape and runs the callback on the real release.
bool handleEscapeRelease(QEvent* event, const std::function<void()>& onRelease) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape) {
        return false;
    }
    // A held key can send auto-repeat releases, which are accepted without a call.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        onRelease();
    }
    event->accept();
    return true;
}
