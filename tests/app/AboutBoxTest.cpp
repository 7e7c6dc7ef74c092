// The About box, as the main window's "About" link opens it.
#include "WindowTestSupport.h"

#include "app/AboutBox01.h"
#include "controls/HotLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace {

class AboutBoxTest : public WindowTest {
protected:
    AboutBoxTest() {
        previousOpener_ = SetOpenUrlFunction([this](const QUrl& url) { opened_.push_back(url); });
    }
    ~AboutBoxTest() override { SetOpenUrlFunction(std::move(previousOpener_)); }

    std::vector<QUrl> opened_;
    OpenUrlFn previousOpener_;
};

TEST_F(AboutBoxTest, ShowsTheProductTextsInOrder) {
    TForm1& f = Open();
    QString caption = QStringLiteral("not set");
    QString title;
    QString text;
    QSize size;
    Qt::WindowFlags flags;
    bool readOnly = false;
    WhileModal modal([&](QWidget* window) {
        auto* box = qobject_cast<TAboutBox*>(window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box, AboutBox.data());
        caption = box->windowTitle();
        title = box->lblTitle->text();
        text = box->reAbout->toPlainText();
        size = box->size();
        flags = box->windowFlags();
        readOnly = box->reAbout->isReadOnly();
        ClickOn(box->btnClose);
        EXPECT_FALSE(box->isVisible());
    });
    ClickOn(f.HotLabel1);
    ASSERT_TRUE(modal.Ran());
    EXPECT_EQ(caption, QString());
    EXPECT_EQ(title, QStringLiteral("Proselyn 3.4"));
    EXPECT_EQ(text.split(u'\n'),
              QStringList({QStringLiteral("Scan html/text/rtf files for proselyn, readability, "
                                          "and word frequency."),
                           QString(), QStringLiteral("Copyright (C) 2026 the Proselyn authors"),
                           QString(), QString(), QStringLiteral("Proselyn is free software.")}));
    EXPECT_EQ(size, QSize(309, 210));
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(AboutBox.data(), nullptr) << "the box is gone once closed";
}

TEST_F(AboutBoxTest, WebpageOpensTheAddressAndLeavesTheBoxOpen) {
    TForm1& f = Open();
    bool openAfterWebpage = false;
    WhileModal modal([&](QWidget* window) {
        auto* box = qobject_cast<TAboutBox*>(window);
        ASSERT_NE(box, nullptr);
        ClickOn(box->btnWebpage);
        openAfterWebpage = box->isVisible();
    });
    ShowAboutBox(&f, QStringLiteral("Title"), QStringLiteral("Description"),
                 QStringLiteral("Notice"), QStringLiteral("https://example.org/view.php?a=1"));
    ASSERT_TRUE(modal.Ran());
    EXPECT_TRUE(openAfterWebpage);
    EXPECT_EQ(opened_, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/view.php?a=1"))});
}

TEST_F(AboutBoxTest, TheTextNeverKeepsTheKeyboard) {
    TForm1& f = Open();
    bool dummyAfterClick = false;
    bool dummyAfterKey = false;
    QString textAfterKey;
    WhileModal modal([&](QWidget* window) {
        auto* box = qobject_cast<TAboutBox*>(window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->focusWidget(), box->btnWebpage) << "the first control in the tab order";
        QTest::mouseClick(box->reAbout->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        dummyAfterClick = box->focusWidget() == box->ebDummy;
        box->reAbout->setFocus();
        QTest::keyClick(box->reAbout, Qt::Key_A);
        dummyAfterKey = box->focusWidget() == box->ebDummy;
        textAfterKey = box->reAbout->toPlainText();
    });
    ShowAboutBox(&f, QStringLiteral("Title"), QStringLiteral("Description"),
                 QStringLiteral("Notice"), QStringLiteral("https://example.org/"));
    ASSERT_TRUE(modal.Ran());
    EXPECT_TRUE(dummyAfterClick);
    EXPECT_TRUE(dummyAfterKey);
    EXPECT_TRUE(textAfterKey.startsWith(QStringLiteral("Description\n"))) << "nothing typed in";
}

} // namespace
