// SPDX-License-Identifier: GPL-3.0-or-later
// The link label without a mouse: focus by Tab, the focus frame, the keys that run it, its
// shortcut, and what assistive technology sees.
#include "gui/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A field, the link and another field in a window on the occurrences window's background.
class LinkLabelKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        QPalette background = window_.palette();
        background.setColor(QPalette::Window, QColor(201, 223, 245));
        window_.setPalette(background);
        window_.setAutoFillBackground(true);
        window_.setStyle(style_.get());
        window_.resize(240, 100);
        before_ = new QLineEdit(&window_);
        before_->setGeometry(10, 10, 100, 20);
        link_ = new LinkLabel(QStringLiteral("Print Proselyn"), &window_);
        link_->setGeometry(20, 40, 100, 16);
        after_ = new QLineEdit(&window_);
        after_->setGeometry(10, 70, 100, 20);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        before_->setFocus();
    }

    QWidget* tab() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    // Fusion, the program's style, whatever the test platform's default is.
    std::unique_ptr<QStyle> style_{QStyleFactory::create(QStringLiteral("Fusion"))};
    QWidget window_;
    QLineEdit* before_ = nullptr;
    LinkLabel* link_ = nullptr;
    QLineEdit* after_ = nullptr;
};

TEST_F(LinkLabelKeyboardTest, TabReachesTheLinkAndEachActivatingKeyRunsItOnce) {
    QSignalSpy clicked(link_, &LinkLabel::clicked);
    ASSERT_EQ(tab(), link_);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(link_, key);
    }
    EXPECT_EQ(clicked.count(), 3);

    // holding a key down repeats its press; the command runs once
    QTest::keyPress(link_, Qt::Key_Space);
    QTest::simulateEvent(link_, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QTest::simulateEvent(link_, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QTest::keyRelease(link_, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 4);

    // other keys do nothing, and Tab goes on
    QTest::keyClick(link_, Qt::Key_A);
    QTest::keyClick(link_, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 4);
    EXPECT_EQ(tab(), after_);
}

TEST_F(LinkLabelKeyboardTest, AClickGivesNoFocus) {
    QSignalSpy clicked(link_, &LinkLabel::clicked);
    QTest::mouseClick(link_, Qt::LeftButton, {}, link_->rect().center());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), before_);
}

TEST_F(LinkLabelKeyboardTest, ADisabledOrHiddenLinkTakesNoFocusAndItsShortcutDoesNothing) {
    QSignalSpy clicked(link_, &LinkLabel::clicked);
    link_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    QTest::keyClick(before_, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1); // enabled and shown: the shortcut runs it

    link_->setEnabled(false);
    EXPECT_EQ(tab(), after_);
    QTest::keyClick(after_, Qt::Key_P, Qt::ControlModifier);
    link_->activate();
    EXPECT_EQ(clicked.count(), 1);

    link_->setEnabled(true);
    link_->hide();
    before_->setFocus();
    EXPECT_EQ(tab(), after_);
    QTest::keyClick(after_, Qt::Key_P, Qt::ControlModifier);
    link_->activate();
    EXPECT_EQ(clicked.count(), 1);

    link_->setShortcut({});
    link_->show();
    QTest::keyClick(after_, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1); // the shortcut is gone
}

// How far a colour stands from another: the sum of the channels' differences.
int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

TEST_F(LinkLabelKeyboardTest, TheFocusFrameShowsOnTheBackground) {
    const QImage unfocused = link_->grab().toImage();
    ASSERT_EQ(tab(), link_);
    const QImage focused = link_->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());

    // The frame runs along the four edges, where the text leaves the background bare. On each
    // edge, its strongest pixel within two of the border stands out from the background.
    const QColor background = window_.palette().color(QPalette::Window);
    const int w = focused.width();
    const int h = focused.height();
    struct Edge {
        const char* name;
        QRect band;
    };
    const Edge edges[] = {{"top", QRect(0, 0, w, 2)},
                          {"bottom", QRect(0, h - 2, w, 2)},
                          {"left", QRect(0, 0, 2, h)},
                          {"right", QRect(w - 2, 0, 2, h)}};
    for (const Edge& edge : edges) {
        int strongest = 0;
        for (int x = edge.band.left(); x <= edge.band.right(); ++x) {
            for (int y = edge.band.top(); y <= edge.band.bottom(); ++y) {
                EXPECT_EQ(unfocused.pixelColor(x, y), background) << edge.name;
                strongest = std::max(strongest, distance(focused.pixelColor(x, y), background));
            }
        }
        EXPECT_GE(strongest, 60) << edge.name;
    }

    // Once the focus leaves, so does the frame.
    ASSERT_EQ(tab(), after_);
    EXPECT_EQ(link_->grab().toImage(), unfocused);
}

TEST_F(LinkLabelKeyboardTest, AssistiveTechnologySeesALinkThatCanBePressed) {
    QSignalSpy clicked(link_, &LinkLabel::clicked);
    link_->setShortcut(QKeySequence(Qt::Key_F1));
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(link_);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Link);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Print Proselyn"));
    EXPECT_TRUE(access->state().focusable);
    QAccessibleActionInterface* actions = access->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("F1")});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);

    link_->setAccessibleName(QStringLiteral("Print the report"));
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Print the report"));

    link_->setEnabled(false);
    EXPECT_TRUE(actions->actionNames().isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
