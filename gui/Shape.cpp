// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Shape.h"

#include <QPainter>

// Fills the whole widget in the pen colour, then all but a one-pixel edge in the brush colour;
// mouse events pass through it.
Shape::Shape(const QColor& pen, const QColor& brush, QWidget* parent)
    : QWidget(parent), pen_(pen), brush_(brush) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), pen_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}
