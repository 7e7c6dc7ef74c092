#include "controls/HotLabel.h"

#include "platform/qt/Cursors.h"

#include <QMouseEvent>
#include <QPalette>

THotLabel::THotLabel(QWidget* parent) : THotLabel(QString(), parent) {}

THotLabel::THotLabel(const QString& caption, QWidget* parent)
    : QLabel(caption.isEmpty() ? QStringLiteral("Hot Label") : caption, parent) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setUnderline(true);
    setFont(font);
    SetFontColor(colorLink_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTransparent(true);
    // Movements count even with no button down: a press leaves the link in the active colour
    // until the mouse moves on it.
    setMouseTracking(true);
    connect(&platform::Cursors(), &platform::CursorRegistry::cursorInstalled, this,
            [this](int number) {
                if (number == cursorNumber_) {
                    ApplyCursor();
                }
            });
    ApplyCursor();
}

void THotLabel::SetUnderlineLink(bool underline) {
    underlineLink_ = underline;
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

QColor THotLabel::FontColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void THotLabel::SetCursorNumber(int number) {
    cursorNumber_ = number;
    ApplyCursor();
}

void THotLabel::SetFontColor(const QColor& color) {
    // The disabled colours stay the style's, so a disabled link looks like a disabled label.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(p);
}

void THotLabel::ApplyCursor() {
    setCursor(platform::CursorByNumber(cursorNumber_));
}

void THotLabel::mousePressEvent(QMouseEvent* event) {
    SetFontColor(colorALink_);
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
    event->accept(); // keeps the release coming here
}

void THotLabel::mouseMoveEvent(QMouseEvent* event) {
    if (FontColor() != colorLink_) {
        SetFontColor(colorLink_);
    }
    QLabel::mouseMoveEvent(event);
}

void THotLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !leftPressed_) {
        return;
    }
    leftPressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint())) {
        SetFontColor(colorLink_);
        emit clicked();
    }
}

void THotLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a mouse-down but starts no click of its own, so a
    // double-clicked link runs its command once. (The base handler would pass it on as a press.)
    SetFontColor(colorALink_);
    leftPressed_ = false;
    event->accept();
}
