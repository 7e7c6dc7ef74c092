// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Cursors.h"

#include <QCoreApplication>
#include <QPointer>

#include <map>

namespace platform {
namespace {

// The registry's storage lives in the application object's child, so the cursors (and their
// bitmaps) are released while the application still exists.
class CursorTable : public CursorRegistry {
public:
    using CursorRegistry::CursorRegistry;
    std::map<int, QCursor> cursors;
};

CursorTable& cursorTable() {
    static QPointer<CursorTable> table;
    if (table.isNull()) {
        table = new CursorTable(QCoreApplication::instance());
    }
    return *table;
}

} // namespace

CursorRegistry& cursors() {
    return cursorTable();
}

QCursor cursorByNumber(int number) {
    const auto& cursors = cursorTable().cursors;
    const auto it = cursors.find(number);
    return it != cursors.end() ? it->second : QCursor(Qt::ArrowCursor);
}

bool isCursorInstalled(int number) {
    return cursorTable().cursors.contains(number);
}

void installCursor(int number, const QCursor& cursor) {
    CursorTable& table = cursorTable();
    table.cursors.insert_or_assign(number, cursor);
    emit table.cursorInstalled(number);
}

void installHandCursor() {
    // The desktop's own pointing hand, so that it follows the user's cursor theme and size.
    installCursor(HandCursorNumber, QCursor(Qt::PointingHandCursor));
}

} // namespace platform
