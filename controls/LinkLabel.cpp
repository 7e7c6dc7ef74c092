#include "controls/LinkLabel.h"

#include "platform/qt/Cursors.h"

#include <QMouseEvent>
#include <QPalette>

LinkLabel::LinkLabel(QWidget* parent) : LinkLabel(QString(), parent) {}

LinkLabel::LinkLabel(const QString& caption, QWidget* parent)
    : QLabel(caption.isEmpty() ? QStringLiteral("Hot Label") : caption, parent) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setUnderline(true);
    setFont(font);
    setFontColor(colorLink_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(false);
    // Movements count even with no button down: a press leaves the link in the active colour
    // until the mouse moves on it.
    setMouseTracking(true);
    connect(&platform::cursors(), &platform::CursorRegistry::cursorInstalled, this,
            [this](int number) {
                if (number == cursorNumber_) {
                    applyCursor();
                }
            });
    applyCursor();
}

void LinkLabel::setUnderlineLink(bool underline) {
    underlineLink_ = underline;
    QFont f = font();
    f.setUnderline(underline);
    setFont(f);
}

QColor LinkLabel::fontColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void LinkLabel::setFontColor(const QColor& color) {
    // The disabled colours stay the style's, so a disabled link looks like a disabled label.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(p);
}

void LinkLabel::applyCursor() {
    setCursor(platform::cursorByNumber(cursorNumber_));
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    setFontColor(colorALink_);
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
    event->accept(); // keeps the release coming here
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    if (fontColor() != colorLink_) {
        setFontColor(colorLink_);
    }
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !leftPressed_) {
        return;
    }
    leftPressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint())) {
        setFontColor(colorLink_);
        emit clicked();
    }
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a mouse-down but starts no click of its own, so a
    // double-clicked link runs its command once. (The base handler would pass it on as a press.)
    setFontColor(colorALink_);
    leftPressed_ = false;
    event->accept();
}
