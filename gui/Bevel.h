// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A sunken line along the top edge of its area, separating parts of a window.
class Bevel : public QWidget {
public:
    explicit Bevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
