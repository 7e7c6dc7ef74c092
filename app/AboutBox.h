// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class Shape;

// What the About box says: its title, the description, the notice line, and the web address
// that "Webpage" opens.
struct AboutTexts {
    QString title;
    QString description;
    QString notice;
    QString webAddress;
};

// The product box: title, description, notice line and a button that opens the maker's web page.
// Its text: the description, an empty line, the notice line, two empty lines, the licence line.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(const AboutTexts& texts, QWidget* owner = nullptr);

    // Back to front, as they are stacked.
    Shape* textFrame;
    Shape* titleBand;
    QLabel* pictureLabel;
    QLabel* titleLabel;
    QLineEdit* caretCatcher;
    QPushButton* webpageButton;
    QPushButton* closeButton;
    QTextEdit* aboutText;

    void openWebpage();
    void closeBox();
    void aboutTextMouseDown();
    void aboutTextKeyDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString webAddress_;
};

// Shows a fresh box centred over owner, modal, and returns when it has been closed.
void showAboutBox(QWidget* owner, const AboutTexts& texts);
