// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object of the desktop program. Every event handler runs inside notify(),
// which is the general error handler: an error escaping a handler is shown in a message box
// (ShowCurrentException), the rest of that handler is skipped and the event loop goes on.
class ProselynApplication : public QApplication {
    Q_OBJECT

public:
    ProselynApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
