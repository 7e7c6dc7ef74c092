// SPDX-License-Identifier: GPL-3.0-or-later
// Compare Documents as a user meets it: its place and size on the screen, columns that fit,
// the keyboard, the table's context menu, and what it says when the main window moves on.
#include "app/CompareWindow.h"

#include "gui/UserDialogs.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

namespace {

constexpr QSize DesignedSize(900, 420);

} // namespace

void CompareWindow::createKeyboardAccess() {
    // Tab leaves the table for the buttons instead of walking its cells.
    table->setTabKeyNavigation(false);
    setTabOrder(table, cancelButton);
    setTabOrder(cancelButton, exportButton);
    progress->setFocusPolicy(Qt::NoFocus);

    // Enter on a row does what a double-click does.
    auto* choose = new QShortcut(table);
    choose->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    choose->setContext(Qt::WidgetShortcut);
    choose->setAutoRepeat(false);
    connect(choose, &QShortcut::activated, this, &CompareWindow::chooseCurrentRow);

    // The context menu (the Menu key or Shift+F10 in the table, a right-click on a row or a
    // heading) sorts by any column.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        showTableMenu(table->viewport()->mapToGlobal(position));
    });
    QHeaderView* header = table->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        header, &QWidget::customContextMenuRequested, this,
        [this, header](const QPoint& position) { showTableMenu(header->mapToGlobal(position)); });
    const QString keys =
        QStringLiteral("Enter selects the document in the main window; click a heading to sort, "
                       "or use the context menu (Menu key or Shift+F10) to sort by any column.");
    table->setToolTip(keys);
    header->setToolTip(keys);
    table->setAccessibleName(QStringLiteral("Documents compared"));
    table->setAccessibleDescription(keys);
    table->setFocus();
}

void CompareWindow::placeOnScreen(QWidget* owner) {
    // The designed size where the screen has room for it, frame and title bar included;
    // less on a small (or scaled) screen. Centred over the main window, inside the screen.
    QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen == nullptr) {
        resize(DesignedSize);
        return;
    }
    const QRect available = screen->availableGeometry();
    QMargins frame(8, 32, 8, 8); // a guess until the window manager has framed the owner
    if (owner != nullptr && owner->isVisible() && owner->frameGeometry() != owner->geometry()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = DesignedSize.boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
    resize(size);
    QPoint topLeft = owner != nullptr && owner->isVisible()
                         ? owner->geometry().center() - QPoint(size.width() / 2, size.height() / 2)
                         : available.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::clamp(topLeft.x(), available.left() + frame.left(),
                            std::max(available.left() + frame.left(),
                                     available.right() - frame.right() - size.width() + 1)));
    topLeft.setY(std::clamp(topLeft.y(), available.top() + frame.top(),
                            std::max(available.top() + frame.top(),
                                     available.bottom() - frame.bottom() - size.height() + 1)));
    // The window is placed by its frame: its client area comes that far to the right and down.
    move(topLeft - QPoint(frame.left(), frame.top()));
}

void CompareWindow::fitColumns() {
    QHeaderView* header = table->horizontalHeader();
    const QAbstractItemView* view = table; // where the widest cell's hint is public
    std::vector<int> widths(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column) {
        // The heading whole, its sort arrow included, and the widest cell looked at.
        widths[static_cast<std::size_t>(column)] =
            std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    }
    const int needed = std::accumulate(widths.begin(), widths.end(), 0);
    const int room = table->viewport()->width();
    if (needed < room) {
        // What is left goes to every column in proportion to its width.
        int given = 0;
        for (int& width : widths) {
            const int share =
                static_cast<int>(static_cast<long long>(room - needed) * width / needed);
            width += share;
            given += share;
        }
        widths.back() += room - needed - given;
    }
    for (int column = 0; column < ColumnCount; ++column) {
        header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
}

void CompareWindow::sortByColumn(int column) {
    QHeaderView* header = table->horizontalHeader();
    const Qt::SortOrder order = header->sortIndicatorSection() == column &&
                                        header->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    table->sortByColumn(column, order);
}

void CompareWindow::showTableMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    QAction* choose = menu.addAction(QStringLiteral("Select in Main Window"));
    choose->setShortcut(QKeySequence(Qt::Key_Return));
    choose->setEnabled(table->currentRow() >= 0);
    connect(choose, &QAction::triggered, this, &CompareWindow::chooseCurrentRow);
    menu.addSeparator();
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < ColumnCount; ++column) {
        const QString heading = table->horizontalHeaderItem(column)->text();
        QAction* sort = menu.addAction(QStringLiteral("Sort by %1").arg(heading));
        // The column sorted by now is ticked; choosing it again turns the order round.
        sort->setCheckable(true);
        sort->setChecked(header->sortIndicatorSection() == column);
        connect(sort, &QAction::triggered, this, [this, column] { sortByColumn(column); });
    }
    userDialogs().popUpMenu(menu, globalPosition);
}

void CompareWindow::chooseCurrentRow() {
    const int row = table->currentRow();
    if (row >= 0) {
        emit documentChosen(folder_, nameAtRow(row));
    }
}

void CompareWindow::setListedFolder(const std::string& folder) {
    staleNote->setVisible(folder != folder_);
}
