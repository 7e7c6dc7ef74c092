#pragma once

#include <QColor>
#include <QWidget>

// Two plain drawing controls the windows are built from.

// A rectangle: an outline one pixel wide in the pen colour, filled with the brush colour.
class TShape : public QWidget {
public:
    TShape(const QColor& pen, const QColor& brush, QWidget* parent);

    QColor PenColor() const { return pen_; }
    QColor BrushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor pen_;
    QColor brush_;
};

// A sunken line along the top edge of its area, separating parts of a window.
class TBevel : public QWidget {
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
