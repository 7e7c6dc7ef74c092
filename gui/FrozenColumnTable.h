// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

class QTableView;

// A table whose first column stays in view while the others scroll sideways under it, so that
// every row can still be told by its first cell. A second view of the same items, showing
// that column alone, lies over the table's left edge; it shares the selection, the sorting, the
// scrolling up and down, double-clicks and the context menu with the table.
class FrozenColumnTable : public QTableWidget {
    Q_OBJECT

public:
    FrozenColumnTable(int rows, int columns, QWidget* parent = nullptr);

    // The view of the first column that lies over the table.
    QTableView* frozenColumn() const { return frozen_; }
    // Scrolls sideways as little as needed to show column whole beside the frozen one (as much
    // of it as fits where it is wider than the room).
    void bringColumnIntoView(int column);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void placeFrozenColumn();

    QTableView* frozen_;
};
