// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/TextCopyMenu.h"

#include "gui/UserDialogs.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextEdit>

// Creates two actions owned by the text box, so they last as long as it does, and puts them in a
// new menu at each request.
void addTextCopyMenu(QTextEdit* text) {
    auto* copy = new QAction(QStringLiteral("Copy"), text);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut); // the text box's own Ctrl+C does the copying
    auto* copyAll = new QAction(QStringLiteral("Copy All"), text);
    QObject::connect(copy, &QAction::triggered, text, &QTextEdit::copy);
    QObject::connect(copyAll, &QAction::triggered, text, [text] {
        // The added break ends the last line too; an empty box copies a single line break.
        QGuiApplication::clipboard()->setText(text->toPlainText() + u'\n');
    });
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(text, &QWidget::customContextMenuRequested, text,
                     [text, copy, copyAll](const QPoint& position) {
                         // Checked at each opening, because the selection changes between menus;
                         // Copy All needs none.
                         copy->setEnabled(text->textCursor().hasSelection());
                         QMenu menu(text);
                         menu.addActions({copy, copyAll});
                         userDialogs().popUpMenu(menu, text->viewport()->mapToGlobal(position));
                     });
}
