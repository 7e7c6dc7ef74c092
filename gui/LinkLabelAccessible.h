// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class LinkLabel;

// What assistive technology learns of a link label: a link, named by its text unless it has a
// name of its own, with a press action that runs its command as a click does.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Makes every link label answer with this interface; safe to call any number of times.
    static void install();

private:
    LinkLabel* link() const;
};
