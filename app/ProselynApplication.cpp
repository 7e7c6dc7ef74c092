// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProselynApplication.h"

#include "gui/ContextMenuKey.h"
#include "gui/ErrorHandler.h"

ProselynApplication::ProselynApplication(int& argc, char** argv) : QApplication(argc, argv) {
    installEventFilter(new ContextMenuKey(this));
}

bool ProselynApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Errors are caught here and nowhere deeper, so a command stops at the first failure
        // and never goes on with half of its work done.
        showCurrentException();
        return false;
    }
}
