/*
 * Paints both controls afresh from the widget's current size and lets mouse events through to
 * whatever lies beneath.
 */
#include "app/Shapes.h"

#include <QPainter>

TShape::TShape(const QColor& pen, const QColor& brush, QWidget* parent)
    : QWidget(parent), pen_(pen), brush_(brush) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), pen_);
    // Each side moves in by one pixel: at 10 by 10 the brush covers 8 by 8, leaving the outline.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, right, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, right, 1);
}
