// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/LinkLabelAccessible.h"

#include "gui/LinkLabel.h"

namespace {

// Answers Qt's accessibility queries for link labels. install() registers makeInterface(), which
// Qt then calls with a class name and an object. The interface it returns keeps no copy of the
// label's state: names, shortcuts and actions are read from the label at each query, and a press
// goes on to LinkLabel::activate().
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("LinkLabel")) {
        if (auto* link = qobject_cast<LinkLabel*>(object)) {
            return new LinkLabelAccessible(link);
        }
    }
    // Null means that this factory does not handle the class, so Qt can go on looking elsewhere.
    return nullptr;
}

} // namespace

LinkLabelAccessible::LinkLabelAccessible(LinkLabel* link)
    : QAccessibleWidget(link, QAccessible::Link) {}

LinkLabel* LinkLabelAccessible::link() const {
    // The static cast holds because the constructor accepts nothing but a LinkLabel.
    return static_cast<LinkLabel*>(widget());
}

QString LinkLabelAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return link()->accessibleName().isEmpty() ? link()->text() : link()->accessibleName();
    case QAccessible::Accelerator:
        return link()->shortcut().toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State LinkLabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
}

QStringList LinkLabelAccessible::actionNames() const {
    // A disabled link offers no action, which matches activate() doing nothing for it.
    return link()->isEnabled() ? QStringList{pressAction()} : QStringList{};
}

void LinkLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        link()->activate();
    }
}

QStringList LinkLabelAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName != pressAction() || link()->shortcut().isEmpty()) {
        return {};
    }
    return {link()->shortcut().toString(QKeySequence::NativeText)};
}

void LinkLabelAccessible::install() {
    // Qt keeps the factories; one entry is enough for every link of the program.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}
