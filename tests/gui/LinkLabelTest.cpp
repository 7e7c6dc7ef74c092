// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/LinkLabel.h"

#include "gui/Cursors.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Sends mouse events to a link label and checks its text colour at each step and how often it
// reports a click. The fixture's tests share a label in a shown window, while defaults, cursor and
// underline are checked on labels without one. A press sets red, and the next move or completed
// click loads the link colour, so the order of events decides what a test sees. Blue and red are
// the label's defaults; green is a colour it does not start with.
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor green(0, 128, 0);

class LinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(240, 80);
        // The window is the parent and deletes the label, so the raw pointer must not be deleted
        // here.
        label_ = new LinkLabel(QStringLiteral("Print Proselyn"), &window_);
        label_->setGeometry(20, 20, 120, 20);
        window_.show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QPoint inside() const { return label_->rect().center(); }

    QWidget window_;
    LinkLabel* label_ = nullptr;
};

TEST(LinkLabelDefaults, AFreshControlIsABlueUnderlinedArialLink) {
    const LinkLabel label;
    EXPECT_EQ(label.text(), QStringLiteral("Hot Label"));
    EXPECT_EQ(label.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label.font().pointSize(), 8);
    EXPECT_TRUE(label.font().underline());
    EXPECT_FALSE(label.font().bold());
    EXPECT_FALSE(label.font().italic());
    EXPECT_EQ(label.fontColor(), blue);
    EXPECT_EQ(label.colorLink(), blue);
    EXPECT_EQ(label.colorALink(), red);
    EXPECT_TRUE(label.underlineLink());
    EXPECT_TRUE(label.alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label.transparent());
    EXPECT_FALSE(label.autoFillBackground());
    EXPECT_EQ(label.cursorNumber(), platform::HandCursorNumber);

    EXPECT_EQ(LinkLabel(QStringLiteral("About")).text(), QStringLiteral("About"));
}

// The cursor is installed program-wide, so the change would outlast this test; the second install
// leaves the hand cursor in place for later tests.
TEST(LinkLabelCursor, FollowsCursorOneEvenWhenItIsInstalledLater) {
    platform::installCursor(platform::HandCursorNumber, QCursor(Qt::CrossCursor));
    const LinkLabel label;
    EXPECT_EQ(label.cursor().shape(), Qt::CrossCursor);

    platform::installHandCursor();
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(LinkLabelTest, PressShowsTheActiveColourAndTheClickSeesTheLinkColour) {
    std::vector<QColor> colourAtClick;
    // Reads the colour while the signal is being sent, which proves that the link colour is back
    // before the slots run, not just afterwards.
    QObject::connect(label_, &LinkLabel::clicked,
                     [&] { colourAtClick.push_back(label_->fontColor()); });

    // press, move while held, release: red, then blue at the first movement
    QTest::mousePress(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(label_->fontColor(), red);
    QTest::mouseMove(label_, inside() + QPoint(3, 0));
    EXPECT_EQ(label_->fontColor(), blue);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, inside() + QPoint(3, 0));
    ASSERT_EQ(colourAtClick.size(), 1u);
    EXPECT_EQ(colourAtClick[0], blue);

    // press and release without moving: red until the click brings blue back
    QTest::mousePress(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(label_->fontColor(), red);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, inside());
    ASSERT_EQ(colourAtClick.size(), 2u);
    EXPECT_EQ(colourAtClick[1], blue);
    EXPECT_EQ(label_->fontColor(), blue);
}

TEST_F(LinkLabelTest, ReleasingOutsideIsNoClickAndLeavesTheActiveColourUntilAMove) {
    QSignalSpy clicks(label_, &LinkLabel::clicked);
    QTest::mousePress(label_, Qt::LeftButton, {}, inside());
    // The position is relative to the label, which sits at (20, 20), so this is (-10, 10) in the
    // window: outside both.
    QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(-30, -10));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(label_->fontColor(), red);

    QTest::mouseMove(label_, inside());
    EXPECT_EQ(label_->fontColor(), blue);
}

TEST_F(LinkLabelTest, ANewLinkColourShowsOnlyAtTheNextMoveOrClick) {
    label_->setColorLink(green);
    EXPECT_EQ(label_->colorLink(), green);
    EXPECT_EQ(label_->fontColor(), blue);
    QTest::mouseMove(label_, inside()); // no button down: a real pointer movement
    EXPECT_EQ(label_->fontColor(), green);

    label_->setColorLink(Qt::magenta);
    EXPECT_EQ(label_->fontColor(), green);
    QColor atClick;
    // The press turns the text red and nothing moves, so magenta can only come from the click
    // itself. An invalid QColor to start with makes the check fail if no click arrives.
    QObject::connect(label_, &LinkLabel::clicked, [&] { atClick = label_->fontColor(); });
    QTest::mouseClick(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(atClick, QColor(Qt::magenta));
}

TEST_F(LinkLabelTest, ADoubleClickRunsTheCommandOnce) {
    QSignalSpy clicks(label_, &LinkLabel::clicked);
    QTest::mouseClick(label_, Qt::LeftButton, {}, inside());
    // Sends the double-click event in place of a press. Red shows that it still counts as a press
    // for the colour, yet the release after it adds no second click.
    QTest::mouseDClick(label_, Qt::LeftButton, {}, inside()); // the second press
    EXPECT_EQ(label_->fontColor(), red);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(LinkLabelUnderline, SwitchingTheUnderlineKeepsTheOtherStyles) {
    LinkLabel label;
    QFont font = label.font();
    // Bold is set first so that a switch which rebuilt the font from the defaults would be
    // noticed.
    font.setBold(true);
    label.setFont(font);

    label.setUnderlineLink(false);
    EXPECT_FALSE(label.underlineLink());
    EXPECT_FALSE(label.font().underline());
    EXPECT_TRUE(label.font().bold());

    label.setUnderlineLink(true);
    EXPECT_TRUE(label.font().underline());
    EXPECT_TRUE(label.font().bold());
}

// Pixels painted in (nearly) the link's blue.
int bluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The condition adds 0 or 1. Edge pixels blended with the background fall outside the
            // limits and are not counted.
            count += c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    }
    return count;
}

TEST_F(LinkLabelTest, ADisabledLinkGetsNoClicksAndPaintsAsDisabled) {
    // Shows that the count finds the enabled text, without which the zero below would prove
    // nothing.
    EXPECT_GT(bluePixels(label_->grab().toImage()), 0);

    label_->setEnabled(false);
    QSignalSpy clicks(label_, &LinkLabel::clicked);
    QTest::mouseClick(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(label_->fontColor(), blue) << "a press never reached it";
    EXPECT_EQ(bluePixels(label_->grab().toImage()), 0);

    label_->setEnabled(true);
    QTest::mouseClick(label_, Qt::LeftButton, {}, inside());
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
