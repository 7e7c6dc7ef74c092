// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A rectangle: an outline one pixel wide in the pen colour, filled with the brush colour.
class Shape : public QWidget {
public:
    Shape(const QColor& pen, const QColor& brush, QWidget* parent);

    QColor penColor() const { return pen_; }
    QColor brushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pen_;
    QColor brush_;
};
