// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QLabel>

#include <optional>

#include "gui/Cursors.h"

class QShortcut;

// A label that looks and reacts like a web link: underlined text in the link colour and the
// hand cursor. While a mouse button is down on it the text takes the active
// colour; the next mouse movement over it, or the click, brings the link colour back, so the
// clicked() handlers always see the link in its normal colour. Nothing happens on hover or
// when the mouse leaves. A disabled link gets no clicks and paints as a disabled label.
//
// The keyboard reaches it too: Tab stops on it (a click gives no focus, so nothing changes for
// the mouse), the style draws its focus frame, and Enter, Return or Space runs the command once,
// as a click does. A disabled or hidden link takes no focus and runs nothing.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);

    // The normal link colour: the palette's link colour, made lighter or darker where it would
    // not read on the window behind it (a dark theme's window under a light theme's blue).
    // Changing it shows at the next click or mouse movement.
    QColor colorLink() const;
    void setColorLink(const QColor& color) { colorLink_ = color; }

    // The colour while a mouse button is down on the link (red).
    QColor colorALink() const { return colorALink_; }

    // Whether the text is underlined; the font's other styles stay as they are.
    bool underlineLink() const { return underlineLink_; }
    void setUnderlineLink(bool underline);

    // The colour the text is painted in while the link is enabled.
    QColor fontColor() const;

    // The hand cursor (gui/Cursors.h), followed when it is (re)installed.
    int cursorNumber() const { return cursorNumber_; }

    // Links paint no background of their own.
    bool transparent() const { return !autoFillBackground(); }

    // A key that runs the command while the link's window is active and the link is shown and
    // enabled; empty for none.
    QKeySequence shortcut() const { return shortcut_; }
    void setShortcut(const QKeySequence& key);

    // Runs the command as a click does, when the link is enabled and shown.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setFontColor(const QColor& color);
    void applyCursor();

    std::optional<QColor> colorLink_; // the palette's while not set
    const QColor colorALink_{255, 0, 0};
    bool underlineLink_ = true;
    const int cursorNumber_ = platform::HandCursorNumber;
    bool leftPressed_ = false;
    bool settingFontColor_ = false;
    QKeySequence shortcut_;
    QShortcut* shortcutKey_ = nullptr;
};
