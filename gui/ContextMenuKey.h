// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Shift+F10 opens the context menu of the focused control as the Menu key does (the window
// system turns only the Menu key into a context menu request). Installed on the application,
// it serves every window.
class ContextMenuKey : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
