#pragma once

#include <QColor>
#include <QLabel>

// A label that looks and reacts like a web link: underlined text in the link colour and the
// hand cursor (cursor number 1). While a mouse button is down on it the text takes the active
// colour; the next mouse movement over it, or the click, brings the link colour back, so the
// clicked() handlers always see the link in its normal colour. Nothing happens on hover or
// when the mouse leaves. A disabled link gets no clicks and paints as a disabled label.
class THotLabel : public QLabel {
    Q_OBJECT

public:
    explicit THotLabel(QWidget* parent = nullptr);
    explicit THotLabel(const QString& caption, QWidget* parent = nullptr);

    // The normal link colour (blue). Changing it shows at the next click or mouse movement.
    QColor ColorLink() const { return colorLink_; }
    void SetColorLink(const QColor& color) { colorLink_ = color; }

    // The colour while a mouse button is down on the link (red).
    QColor ColorALink() const { return colorALink_; }
    void SetColorALink(const QColor& color) { colorALink_ = color; }

    // Whether the text is underlined; the font's other styles stay as they are.
    bool UnderlineLink() const { return underlineLink_; }
    void SetUnderlineLink(bool underline);

    // The colour the text is painted in while the link is enabled.
    QColor FontColor() const;

    // The cursor by number (platform/qt/Cursors.h), followed when that number is (re)installed.
    int CursorNumber() const { return cursorNumber_; }
    void SetCursorNumber(int number);

    // Transparent links paint no background; opaque ones fill it with the background colour.
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetFontColor(const QColor& color);
    void ApplyCursor();

    QColor colorLink_{0, 0, 255};
    QColor colorALink_{255, 0, 0};
    bool underlineLink_ = true;
    int cursorNumber_ = 1;
    bool leftPressed_ = false;
};
