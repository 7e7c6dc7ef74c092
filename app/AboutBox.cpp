// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutBox.h"
#include "gui/ErrorHandler.h"

#include "ProductInfo.h"
#include "app/WindowPlacement.h"
#include "gui/NativeWindowTitle.h"
#include "gui/ProductIcon.h"
#include "gui/Shape.h"
#include "gui/UserDialogs.h"
#include "gui/WindowFont.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace {

// Fixed colours, not the theme's: the white title must read on the green band under any palette.
const QColor green(0, 128, 0);
const QColor white(255, 255, 255);

} // namespace

// CustomizeWindowHint drops the default title-bar buttons, so the box is left by its Close button
// or Escape. The controls are children of the box, which deletes them, and later children stack
// above earlier ones: the creation order below puts aboutText over textFrame and caretCatcher.
AboutBox::AboutBox(const AboutTexts& texts, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      webAddress_(texts.webAddress) {
    setFont(designFont());
    setFixedSize(309, 210);

    // The text sits on the theme's text background, so the theme's text colour reads on it.
    textFrame = new Shape(green, palette().color(QPalette::Base), this);
    textFrame->setGeometry(4, 40, 301, 133);

    titleBand = new Shape(green, green, this);
    titleBand->setGeometry(0, 0, 309, 33);

    pictureLabel = new QLabel(this);
    pictureLabel->setGeometry(0, 0, 32, 32);
    pictureLabel->setPixmap(productPicture());

    titleLabel = new QLabel(this);
    titleLabel->setGeometry(40, 8, 261, 16);
    titleLabel->setFont(designFont(13, true));
    QPalette titlePalette = titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, white);
    titleLabel->setPalette(titlePalette);

    // Takes the keyboard whenever the text is clicked or typed into, so the text never keeps
    // a caret. aboutText covers it.
    caretCatcher = new QLineEdit(this);
    caretCatcher->setGeometry(137, 92, 11, 21);
    caretCatcher->setFrame(false);
    // ClickFocus keeps this field out of the Tab chain; setFocus still works on it from code.
    caretCatcher->setFocusPolicy(Qt::ClickFocus);

    webpageButton = new QPushButton(QStringLiteral("Webpage"), this);
    webpageButton->setGeometry(67, 180, 75, 25);
    connect(webpageButton, &QPushButton::clicked, this,
            reportingErrors(this, &AboutBox::openWebpage));

    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setGeometry(167, 180, 75, 25);
    connect(closeButton, &QPushButton::clicked, this, reportingErrors(this, &AboutBox::closeBox));

    aboutText = new QTextEdit(this);
    // Eight pixels inside textFrame on each side: 12 - 4 and 48 - 40 at the top left, 305 - 297
    // and 173 - 165 at the bottom right.
    aboutText->setGeometry(12, 48, 285, 117);
    aboutText->setReadOnly(true);
    aboutText->setFrameShape(QFrame::NoFrame);
    aboutText->setFocusPolicy(Qt::ClickFocus);
    aboutText->setTabChangesFocus(true);
    // Two filters are needed: key presses go to the text box itself, but mouse presses go to its
    // viewport.
    aboutText->installEventFilter(this);
    aboutText->viewport()->installEventFilter(this);

    const std::pair<QObject*, const char*> named[] = {
        {textFrame, "textFrame"},       {titleBand, "titleBand"},
        {pictureLabel, "pictureLabel"}, {titleLabel, "titleLabel"},
        {caretCatcher, "caretCatcher"}, {webpageButton, "webpageButton"},
        {closeButton, "closeButton"},   {aboutText, "aboutText"},
    };
    for (const auto& [control, name] : named) {
        control->setObjectName(QLatin1String(name));
    }

    setTabOrder(webpageButton, closeButton);
    pictureLabel->setAccessibleName(QStringLiteral("Product picture"));
    // Only a click or a key in the text moves the keyboard here; it is no control of its own.
    caretCatcher->setAccessibleName(QStringLiteral("About text"));
    aboutText->setAccessibleName(QStringLiteral("About text"));
    webpageButton->setAccessibleDescription(QStringLiteral("Open the maker's web page"));
    webpageButton->setFocus();

    // An empty title here is not enough by itself; showEvent clears the native one each time the
    // box is shown.
    setWindowTitle(QString());
    titleLabel->setText(texts.title);
    const QString licence = QString::fromUtf8(product::LicenceLine.data(),
                                              static_cast<qsizetype>(product::LicenceLine.size()));
    // Plain text, so that characters such as < or & in the texts show as they are.
    aboutText->setPlainText(texts.description + QStringLiteral("\n\n") + texts.notice +
                            QStringLiteral("\n\n\n") + licence);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    clearNativeWindowTitle(this); // the box has no caption, not even the program's name
}

void AboutBox::openWebpage() {
    // The address was copied in the constructor, so the caller's AboutTexts need not outlive it.
    userDialogs().openUrl(QUrl(webAddress_));
}

void AboutBox::closeBox() {
    // Ends the exec call in showAboutBox; the box itself is destroyed when that function returns.
    done(QDialog::Accepted);
}

void AboutBox::aboutTextMouseDown() {
    caretCatcher->setFocus(Qt::MouseFocusReason);
}

void AboutBox::aboutTextKeyDown() {
    caretCatcher->setFocus(Qt::OtherFocusReason);
}

// A filter runs before its target, so the keyboard has already moved to caretCatcher when the text
// box handles the click or key.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == aboutText->viewport() && event->type() == QEvent::MouseButtonPress) {
        aboutTextMouseDown();
    } else if (watched == aboutText && event->type() == QEvent::KeyPress) {
        aboutTextKeyDown();
    }
    return QDialog::eventFilter(watched, event); // the text box still gets the event
}

void showAboutBox(QWidget* owner, const AboutTexts& texts) {
    AboutBox box(texts, owner);
    // Placed before exec so that it first appears in position; the constructor has already fixed
    // its size.
    centerFormOver(owner, &box);
    box.exec();
}
