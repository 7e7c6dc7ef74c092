// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FrozenColumnTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

// Lays a second view over the left edge of the table and keeps the two in step. Both use one model
// and one selection model, so items and selection need no copying; signals carry scrolling,
// sorting, double-clicks and menu requests across. placeFrozenColumn() copies the remaining
// settings and the geometry, and runs at construction, when the first column is resized, and after
// each resize or geometry update. Scrolling to a cell is corrected for the strip that the overlay
// hides.
FrozenColumnTable::FrozenColumnTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent), frozen_(new QTableView(this)) {
    // By pixels, so that a column can pass under the frozen one and come out whole.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    frozen_->setObjectName(QStringLiteral("frozenColumn"));
    frozen_->setModel(model());
    // Has to follow setModel(), which gives the view a fresh selection model of its own.
    frozen_->setSelectionModel(selectionModel());
    // The keyboard stays with the table, which moves the same selection.
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 1; column < columns; ++column) {
        frozen_->setColumnHidden(column, true);
    }

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == 0) {
            placeFrozenColumn();
        }
    });
    // The two connections do not chase each other endlessly: a scroll bar emits valueChanged only
    // when its value really changes.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);

    // The frozen heading sorts and shows the order as the table's own heading would.
    QHeaderView* frozenHeading = frozen_->horizontalHeader();
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, frozenHeading,
            [frozenHeading](int column, Qt::SortOrder order) {
                // Section -1 clears the arrow, so sorting by column 3, say, leaves none on the
                // frozen heading.
                frozenHeading->setSortIndicator(column == 0 ? 0 : -1, order);
            });
    connect(frozenHeading, &QHeaderView::sectionClicked, this, [this] {
        if (!isSortingEnabled()) {
            return;
        }
        const QHeaderView* heading = horizontalHeader();
        // Only a first column already sorted ascending turns descending; a descending one, or a
        // sort by another column, gives ascending.
        sortByColumn(0, heading->sortIndicatorSection() == 0 &&
                                heading->sortIndicatorOrder() == Qt::AscendingOrder
                            ? Qt::DescendingOrder
                            : Qt::AscendingOrder);
    });

    // A double-click or a context menu on the frozen column is one on the table.
    connect(frozen_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit doubleClicked(index); });
    frozen_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frozen_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (contextMenuPolicy() == Qt::CustomContextMenu) {
            // The two viewports have different origins, so the point goes through global
            // coordinates.
            emit customContextMenuRequested(
                viewport()->mapFromGlobal(frozen_->viewport()->mapToGlobal(at)));
        }
    });
    frozenHeading->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frozenHeading, &QWidget::customContextMenuRequested, this,
            [this, frozenHeading](const QPoint& at) {
                QHeaderView* heading = horizontalHeader();
                if (heading->contextMenuPolicy() == Qt::CustomContextMenu) {
                    emit heading->customContextMenuRequested(
                        heading->mapFromGlobal(frozenHeading->mapToGlobal(at)));
                }
            });
    placeFrozenColumn();
}

void FrozenColumnTable::bringColumnIntoView(int column) {
    if (column <= 0 || column >= columnCount()) {
        return; // the first column is always in view
    }
    const int frozenWidth = columnWidth(0);
    const int left = columnViewportPosition(column);
    const int right = left + columnWidth(column);
    QScrollBar* sideways = horizontalScrollBar();
    // Scroll values are pixels here. With a frozen width of 100, a column starting at 60 has 40
    // pixels covered, so the bar goes back by 40.
    if (left < frozenWidth) {
        sideways->setValue(sideways->value() - (frozenWidth - left));
    } else if (right > viewport()->width()) {
        // The smaller distance wins, so the column's start never slides under the frozen one. In a
        // viewport 400 wide with 100 frozen, a column from 350 to 470 moves by 70; one from 150 to
        // 650 moves by 50, not 250.
        sideways->setValue(sideways->value() +
                           std::min(right - viewport()->width(), left - frozenWidth));
    }
}

void FrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    // The base class knows nothing of the overlay and may leave the cell beneath it, or scroll
    // sideways for column 0.
    QTableWidget::scrollTo(index, hint);
    if (index.column() == 0) {
        horizontalScrollBar()->setValue(sideways); // the frozen column shows it wherever it is
    } else {
        bringColumnIntoView(index.column());
    }
}

void FrozenColumnTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeFrozenColumn();
}

void FrozenColumnTable::updateGeometries() {
    // The base class goes first, because the placement reads the header and viewport sizes it
    // sets.
    QTableWidget::updateGeometries();
    placeFrozenColumn();
}

void FrozenColumnTable::placeFrozenColumn() {
    // Rows and heading as tall as the table's, whatever the table was given after it was made.
    QHeaderView* rows = frozen_->verticalHeader();
    if (rows->defaultSectionSize() != verticalHeader()->defaultSectionSize() ||
        rows->minimumSectionSize() != verticalHeader()->minimumSectionSize()) {
        rows->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
        rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        rows->setSectionResizeMode(QHeaderView::Fixed);
    }
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setSelectionMode(selectionMode());
    frozen_->setEditTriggers(editTriggers());
    frozen_->setWordWrap(wordWrap());
    frozen_->horizontalHeader()->setSortIndicatorShown(isSortingEnabled());
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // A first column of 300 in a viewport of 200 gives 200. Only the overlay's own column is
    // narrowed; the table's keeps its width.
    const int width = std::min(columnWidth(0), viewport()->width());
    frozen_->setColumnWidth(0, width);
    // In the table's coordinates, not the viewport's: the overlay starts at the heading, so its
    // rows line up with the table's.
    frozen_->setGeometry(viewport()->x(), horizontalHeader()->y(), width,
                         horizontalHeader()->height() + viewport()->height());
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}
