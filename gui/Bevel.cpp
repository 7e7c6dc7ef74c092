// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Bevel.h"

#include <QPainter>

// Paints a two-pixel line across its full width, a dark row above a light one, and lets mouse
// events through to what lies beneath.
Bevel::Bevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, right, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, right, 1);
}
