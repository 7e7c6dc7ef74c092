/*
 * Builds a product box with fixed positions, shows it modally and sends web addresses through one
 * replaceable function. ShowAboutBox makes the box on the stack, publishes it in AboutBox, fills
 * in its texts, stores the address in AboutWebAddress and then blocks in exec. The Webpage button
 * reads that address when clicked and hands it to OpenWebAddress, which calls the function last
 * set by SetOpenUrlFunction or, by default, the desktop's own opener. Clicks and keys in the text
 * pass the keyboard to ebDummy.
 */
#include "app/AboutBox01.h"
#include "app/ErrorHandler.h"

#include "app/ProductIcon.h"
#include "app/Shapes.h"
#include "app/WindowFont.h"
#include "app/form_placement.h"
#include "printing/ProductInfo.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

#include <utility>

std::string AboutWebAddress;
// A QPointer turns null by itself when the box is destroyed, so it does not dangle even if exec is
// left by an exception.
QPointer<TAboutBox> AboutBox;

namespace {

const QColor Green(0, 128, 0);
const QColor White(255, 255, 255);

void RealOpenUrl(const QUrl& url) {
    // Whether a browser opened is not checked: there is nothing useful to say if none did.
    QDesktopServices::openUrl(url);
}

// The static is made on first use, so it is ready even for a call during another file's static
// initialisation.
OpenUrlFn& OpenUrl() {
    static OpenUrlFn fn = RealOpenUrl;
    return fn;
}

} // namespace

void OpenWebAddress(const QUrl& url) {
    OpenUrl()(url);
}

OpenUrlFn SetOpenUrlFunction(OpenUrlFn fn) {
    OpenUrlFn previous = std::move(OpenUrl());
    // An empty fn brings back RealOpenUrl, so OpenWebAddress never calls an empty std::function,
    // which would throw.
    OpenUrl() = fn ? std::move(fn) : OpenUrlFn(RealOpenUrl);
    return previous;
}

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setFont(DesignFont());
    setFixedSize(309, 210);

    Shape2 = new TShape(Green, White, this);
    Shape2->setGeometry(4, 40, 301, 133);

    Shape1 = new TShape(Green, Green, this);
    Shape1->setGeometry(0, 0, 309, 33);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 32, 32);
    Image1->setPixmap(ProductPicture());

    lblTitle = new QLabel(this);
    lblTitle->setGeometry(40, 8, 261, 16);
    lblTitle->setFont(DesignFont(13, true));
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, White);
    lblTitle->setPalette(titlePalette);

    // Takes the keyboard whenever the text is clicked or typed into, so the text never keeps
    // a caret. reAbout covers it.
    ebDummy = new QLineEdit(this);
    ebDummy->setGeometry(137, 92, 11, 21);
    ebDummy->setFrame(false);
    ebDummy->setFocusPolicy(Qt::ClickFocus);

    btnWebpage = new QPushButton(QStringLiteral("Webpage"), this);
    btnWebpage->setGeometry(67, 180, 75, 25);
    connect(btnWebpage, &QPushButton::clicked, this,
            ReportingErrors(this, &TAboutBox::btnWebpageClick));

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setGeometry(167, 180, 75, 25);
    connect(btnClose, &QPushButton::clicked, this,
            ReportingErrors(this, &TAboutBox::btnCloseClick));

    reAbout = new QTextEdit(this);
    reAbout->setGeometry(12, 48, 285, 117);
    reAbout->setReadOnly(true);
    reAbout->setFrameShape(QFrame::NoFrame);
    reAbout->setFocusPolicy(Qt::ClickFocus);
    reAbout->setTabChangesFocus(true);
    QPalette textPalette = reAbout->palette();
    // The same white as given to Shape2, so the text field blends into the frame around it.
    textPalette.setColor(QPalette::Base, White);
    reAbout->setPalette(textPalette);
    reAbout->installEventFilter(this);
    // Mouse presses reach the viewport and key presses the text box, so eventFilter needs both.
    reAbout->viewport()->installEventFilter(this);

    setTabOrder(btnWebpage, btnClose);
    btnWebpage->setFocus();
}

void TAboutBox::btnWebpageClick() {
    // Both conversions, here and in ShowAboutBox, use UTF-8, so the address comes back unchanged.
    OpenWebAddress(QUrl(QString::fromStdString(AboutWebAddress)));
}

void TAboutBox::btnCloseClick() {
    done(QDialog::Accepted);
}

void TAboutBox::reAboutMouseDown() {
    ebDummy->setFocus(Qt::MouseFocusReason);
}

void TAboutBox::reAboutKeyDown() {
    ebDummy->setFocus(Qt::OtherFocusReason);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == reAbout->viewport() && event->type() == QEvent::MouseButtonPress) {
        reAboutMouseDown();
    } else if (watched == reAbout && event->type() == QEvent::KeyPress) {
        reAboutKeyDown();
    }
    return QDialog::eventFilter(watched, event); // the text box still gets the event
}

void ShowAboutBox(QWidget* owner, const QString& title, const QString& description,
                  const QString& notice, const QString& webAddress) {
    TAboutBox box(owner);
    AboutBox = &box;
    CenterFormOver(owner, &box);
    box.setWindowTitle(QString());
    box.lblTitle->setText(title);
    const QString licence = QString::fromUtf8(product::LicenceLine);
    box.reAbout->setPlainText(description + QStringLiteral("\n\n") + notice +
                              QStringLiteral("\n\n\n") + licence);
    // Must be set before exec, which does not return until the box closes: a click on Webpage
    // reads it meanwhile.
    AboutWebAddress = webAddress.toStdString();
    box.exec();
    AboutBox = nullptr;
}
