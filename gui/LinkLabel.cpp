// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/LinkLabel.h"

#include "gui/Contrast.h"
#include "gui/Cursors.h"
#include "gui/LinkLabelAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(QWidget* parent) : LinkLabel(QString(), parent) {}

LinkLabel::LinkLabel(const QString& caption, QWidget* parent)
    : QLabel(caption.isEmpty() ? QStringLiteral("Hot Label") : caption, parent) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setUnderline(true);
    setFont(font);
    setFontColor(colorLink());
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(false);
    // Movements count even with no button down: a press leaves the link in the active colour
    // until the mouse moves on it.
    setMouseTracking(true);
    // Tab reaches the link, a click does not focus it: the mouse sees no focus frame.
    setFocusPolicy(Qt::TabFocus);
    LinkLabelAccessible::install();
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

QColor LinkLabel::colorLink() const {
    if (colorLink_) {
        return *colorLink_;
    }
    // The link paints no background: what is behind it is its window's colour.
    return readableOn(palette().color(QPalette::Active, QPalette::Link),
                      palette().color(QPalette::Active, QPalette::Window));
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new theme (or a parent's new palette) brings a new link colour; the pressed colour and
    // the link's own changes of its palette stay as they are.
    if (event->type() == QEvent::PaletteChange && !settingFontColor_ &&
        fontColor() != colorALink_ && fontColor() != colorLink()) {
        setFontColor(colorLink());
    }
}

QColor LinkLabel::fontColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void LinkLabel::setFontColor(const QColor& color) {
    // The disabled colours stay the style's, so a disabled link looks like a disabled label.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    settingFontColor_ = true;
    setPalette(p);
    settingFontColor_ = false;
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
    if (fontColor() != colorLink()) {
        setFontColor(colorLink());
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
        setFontColor(colorLink());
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

void LinkLabel::setShortcut(const QKeySequence& key) {
    shortcut_ = key;
    delete shortcutKey_;
    shortcutKey_ = nullptr;
    if (key.isEmpty()) {
        return;
    }
    // Owned by the link: Qt offers the key only while the link is shown and enabled.
    shortcutKey_ = new QShortcut(key, this);
    shortcutKey_->setContext(Qt::WindowShortcut);
    shortcutKey_->setAutoRepeat(false);
    connect(shortcutKey_, &QShortcut::activated, this, &LinkLabel::activate);
}

void LinkLabel::activate() {
    if (isEnabled() && isVisible()) {
        emit clicked();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        mods == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) { // holding the key down runs the command once
            activate();
        }
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The style decides how focus looks and when (Fusion: a frame in the highlight colour,
    // once the keyboard has moved the focus), told what lies behind the link.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
