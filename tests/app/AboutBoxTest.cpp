// SPDX-License-Identifier: GPL-3.0-or-later
// The About box, as the main window's "About" link opens it.
#include "WindowTestSupport.h"

#include "app/AboutBox.h"
#include "gui/LinkLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace {

class AboutBoxTest : public WindowTest {
protected:
    // The web addresses "Webpage" handed to the browser.
    std::vector<QUrl> opened() const {
        std::vector<QUrl> urls;
        for (const std::string& url : dialogs_.opened) {
            // Turned into QUrl so that tests compare addresses as Qt parses them.
            urls.emplace_back(QString::fromStdString(url));
        }
        return urls;
    }
};

TEST_F(AboutBoxTest, ShowsTheProductTextsInOrder) {
    MainWindow& f = open();
    // The expected caption is empty, so a non-empty start value shows whether it was read at all.
    QString caption = QStringLiteral("not set");
    QString title;
    QString text;
    QSize size;
    Qt::WindowFlags flags;
    bool readOnly = false;
    // Set up before the click that opens the box. The values are copied into locals because the
    // box no longer exists when they are compared.
    WhileModal modal([&](QWidget* window) {
        auto* box = qobject_cast<AboutBox*>(window);
        // A failed ASSERT returns from the lambda only; the test body goes on after it.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &f) << "the box belongs to the main window";
        caption = box->windowTitle();
        title = box->titleLabel->text();
        text = box->aboutText->toPlainText();
        size = box->size();
        flags = box->windowFlags();
        readOnly = box->aboutText->isReadOnly();
        clickOn(box->closeButton);
        EXPECT_FALSE(box->isVisible());
    });
    clickOn(f.aboutLink);
    // Stops here if the lambda never ran, as the comparisons below would then only see start
    // values.
    ASSERT_TRUE(modal.ran());
    EXPECT_EQ(caption, QString());
    EXPECT_EQ(title, QStringLiteral("Proselyn 4.4"));
    EXPECT_EQ(text.split(u'\n'),
              QStringList({QStringLiteral("Scan .htm, .html, .rtf, .txt, .docx, .odt, .md, "
                                          ".markdown, .epub and .pdf files for proselyn, "
                                          "readability, and word frequency."),
                           QString(), QStringLiteral("Copyright (C) 2026 the Proselyn authors"),
                           QString(), QString(), QStringLiteral("Proselyn is free software.")}));
    EXPECT_EQ(size, QSize(309, 210));
    // Fails if even one of these hints is set: the title bar must offer no close, system menu,
    // minimise or maximise button.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(f.findChildren<AboutBox*>().isEmpty()) << "the box is gone once closed";
}

TEST_F(AboutBoxTest, WebpageOpensTheAddressAndLeavesTheBoxOpen) {
    MainWindow& f = open();
    bool openAfterWebpage = false;
    WhileModal modal([&](QWidget* window) {
        auto* box = qobject_cast<AboutBox*>(window);
        ASSERT_NE(box, nullptr);
        clickOn(box->webpageButton);
        openAfterWebpage = box->isVisible();
    });
    // Called directly with texts of its own, so the address expected below does not depend on the
    // product's. Its query part has to reach the browser unchanged.
    showAboutBox(&f,
                 {QStringLiteral("Title"), QStringLiteral("Description"), QStringLiteral("Notice"),
                  QStringLiteral("https://example.org/view.php?a=1")});
    ASSERT_TRUE(modal.ran());
    EXPECT_TRUE(openAfterWebpage);
    // Comparing the whole list also catches an address opened twice.
    EXPECT_EQ(opened(),
              std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/view.php?a=1"))});
}

TEST_F(AboutBoxTest, TheTextNeverKeepsTheKeyboard) {
    MainWindow& f = open();
    // Both start as false, so a lambda that stops early cannot pass for success.
    bool dummyAfterClick = false;
    bool dummyAfterKey = false;
    QString textAfterKey;
    WhileModal modal([&](QWidget* window) {
        auto* box = qobject_cast<AboutBox*>(window);
        ASSERT_NE(box, nullptr);
        // focusWidget() gives the child that holds the focus within its own window, so the checks
        // do not need the box to be the active window.
        EXPECT_EQ(box->focusWidget(), box->webpageButton) << "the first control in the tab order";
        // A QTextEdit receives mouse events through its viewport, so the click goes there and not
        // to the edit itself.
        QTest::mouseClick(box->aboutText->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        dummyAfterClick = box->focusWidget() == box->caretCatcher;
        // Focus is put back on the text by force, so the key press tests a second way in,
        // independent of the click.
        box->aboutText->setFocus();
        QTest::keyClick(box->aboutText, Qt::Key_A);
        dummyAfterKey = box->focusWidget() == box->caretCatcher;
        textAfterKey = box->aboutText->toPlainText();
    });
    showAboutBox(&f, {QStringLiteral("Title"), QStringLiteral("Description"),
                      QStringLiteral("Notice"), QStringLiteral("https://example.org/")});
    ASSERT_TRUE(modal.ran());
    EXPECT_TRUE(dummyAfterClick);
    EXPECT_TRUE(dummyAfterKey);
    // The prefix includes the line end, so a letter typed anywhere in the first line would show.
    EXPECT_TRUE(textAfterKey.startsWith(QStringLiteral("Description\n"))) << "nothing typed in";
}

} // namespace
