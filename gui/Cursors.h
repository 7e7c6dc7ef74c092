// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QObject>

// The program's cursors by number, as its windows refer to them. Number 0 is the platform's
// default arrow; positive numbers are the program's own cursors, installed at start-up.
namespace platform {

inline constexpr int DefaultCursorNumber = 0;
inline constexpr int HandCursorNumber = 1;

// Tells controls that show a cursor by number when that number gets (another) cursor, so a
// control built before the start-up installs its cursors still shows the right one.
class CursorRegistry : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void cursorInstalled(int number);
};

// The registry of the running application (a child of the application object, so its cursors
// go away with it). Needs a QGuiApplication.
CursorRegistry& cursors();

// The cursor installed under number; the default arrow for 0 and for numbers never installed.
QCursor cursorByNumber(int number);
bool isCursorInstalled(int number);
void installCursor(int number, const QCursor& cursor);

// Installs the desktop theme's pointing hand (Qt::PointingHandCursor) as HandCursorNumber, the
// cursor of every link label.
void installHandCursor();

} // namespace platform
