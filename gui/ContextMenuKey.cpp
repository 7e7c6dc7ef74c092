// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

// Turns a Shift+F10 press on an enabled widget into a keyboard context menu request sent to that
// same widget, and lets other events pass.
bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Shift alone, so Ctrl+Shift+F10 passes through.
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isEnabled() || QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    // Where the Menu key puts it: at the control's text cursor or current item.
    const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                              key->modifiers());
    QApplication::sendEvent(widget, &request);
    // The key press is consumed whether or not the widget accepted the request.
    return true;
}
