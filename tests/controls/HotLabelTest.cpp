/*
 * Drives a THotLabel with simulated mouse events and checks its colours, clicks, cursor, underline
 * and painting. The mouse tests use a fixture that puts the label in a window and waits until that
 * window is exposed; the others build a label alone and never show it. The font colour is the
 * state that most mouse tests follow: a press sets the active colour, and a move or a completed
 * click brings back the link colour. Qt needs its application object before any of these widgets
 * is built.
 */
#include "controls/HotLabel.h"

#include "platform/qt/Cursors.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Blue and Red are the expected default link and active colours. Green is neither, so a switch to
// it can't be mistaken for a default.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);

// The label is a child of window_, which deletes it, so the fixture must not. Its 120 by 20 pixels
// leave a margin of window around it.
class HotLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(240, 80);
        label_ = new THotLabel(QStringLiteral("Print Proselyn"), &window_);
        label_->setGeometry(20, 20, 120, 20);
        window_.show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no events are sent to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // The point is in the label's own coordinates, as the QTest mouse functions expect, and not in
    // those of the window.
    QPoint Inside() const { return label_->rect().center(); }

    QWidget window_;
    THotLabel* label_ = nullptr;
};

TEST(HotLabelDefaults, AFreshControlIsABlueUnderlinedArialLink) {
    const THotLabel label;
    EXPECT_EQ(label.text(), QStringLiteral("Hot Label"));
    EXPECT_EQ(label.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label.font().pointSize(), 8);
    EXPECT_TRUE(label.font().underline());
    EXPECT_FALSE(label.font().bold());
    EXPECT_FALSE(label.font().italic());
    EXPECT_EQ(label.FontColor(), Blue);
    EXPECT_EQ(label.ColorLink(), Blue);
    EXPECT_EQ(label.ColorALink(), Red);
    EXPECT_TRUE(label.UnderlineLink());
    EXPECT_TRUE(label.alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label.Transparent());
    EXPECT_FALSE(label.autoFillBackground());
    EXPECT_EQ(label.CursorNumber(), platform::HandCursorNumber);

    EXPECT_EQ(THotLabel(QStringLiteral("About")).text(), QStringLiteral("About"));
}

TEST(HotLabelCursor, FollowsCursorOneEvenWhenItIsInstalledLater) {
    // A cross is plainly not the hand, so the replacement below can be seen.
    platform::InstallCursor(platform::HandCursorNumber, QCursor(Qt::CrossCursor));
    const THotLabel label;
    EXPECT_EQ(label.cursor().shape(), Qt::CrossCursor);

    // The existing label must pick up the new cursor without a call on it. This also takes the
    // cross away again for the tests that follow.
    platform::InstallHandCursor();
    EXPECT_EQ(label.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(label.cursor().hotSpot(), QPoint(0, 0));
}

TEST_F(HotLabelTest, PressShowsTheActiveColourAndTheClickSeesTheLinkColour) {
    // The colour is recorded while the signal is being handled. A look after the release couldn't
    // tell whether blue came back before the handlers ran or after them.
    std::vector<QColor> colourAtClick;
    QObject::connect(label_, &THotLabel::clicked,
                     [&] { colourAtClick.push_back(label_->FontColor()); });

    // press, move while held, release: red, then blue at the first movement
    QTest::mousePress(label_, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(label_->FontColor(), Red);
    QTest::mouseMove(label_, Inside() + QPoint(3, 0));
    EXPECT_EQ(label_->FontColor(), Blue);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, Inside() + QPoint(3, 0));
    ASSERT_EQ(colourAtClick.size(), 1u);
    EXPECT_EQ(colourAtClick[0], Blue);

    // press and release without moving: red until the click brings blue back
    QTest::mousePress(label_, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(label_->FontColor(), Red);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, Inside());
    ASSERT_EQ(colourAtClick.size(), 2u);
    EXPECT_EQ(colourAtClick[1], Blue);
    EXPECT_EQ(label_->FontColor(), Blue);
}

TEST_F(HotLabelTest, ReleasingOutsideIsNoClickAndLeavesTheActiveColourUntilAMove) {
    QSignalSpy clicks(label_, &THotLabel::clicked);
    QTest::mousePress(label_, Qt::LeftButton, {}, Inside());
    // Left of and above the label, whose top left corner is (0, 0).
    QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(-30, -10));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(label_->FontColor(), Red);

    QTest::mouseMove(label_, Inside());
    EXPECT_EQ(label_->FontColor(), Blue);
}

TEST_F(HotLabelTest, ANewLinkColourShowsOnlyAtTheNextMoveOrClick) {
    // The setter stores the colour but leaves the font as it is, so ColorLink and FontColor differ
    // until the next event.
    label_->SetColorLink(Green);
    EXPECT_EQ(label_->ColorLink(), Green);
    EXPECT_EQ(label_->FontColor(), Blue);
    QTest::mouseMove(label_, Inside()); // no button down: a real pointer movement
    EXPECT_EQ(label_->FontColor(), Green);

    label_->SetColorLink(Qt::magenta);
    EXPECT_EQ(label_->FontColor(), Green);
    // It starts as an invalid colour, so the comparison below also fails if no click arrives.
    QColor atClick;
    QObject::connect(label_, &THotLabel::clicked, [&] { atClick = label_->FontColor(); });
    QTest::mouseClick(label_, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(atClick, QColor(Qt::magenta));
}

TEST_F(HotLabelTest, ADoubleClickRunsTheCommandOnce) {
    QSignalSpy clicks(label_, &THotLabel::clicked);
    QTest::mouseClick(label_, Qt::LeftButton, {}, Inside());
    QTest::mouseDClick(label_, Qt::LeftButton, {}, Inside()); // the second press
    // Red shows that the second press was handled as a press. Its release must still add no click,
    // which leaves the one from the first.
    EXPECT_EQ(label_->FontColor(), Red);
    QTest::mouseRelease(label_, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(clicks.count(), 1);
}

// Bold is set first to show that the switch alters the current font and doesn't build a new one,
// which would lose it in either direction.
TEST(HotLabelUnderline, SwitchingTheUnderlineKeepsTheOtherStyles) {
    THotLabel label;
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);

    label.SetUnderlineLink(false);
    EXPECT_FALSE(label.UnderlineLink());
    EXPECT_FALSE(label.font().underline());
    EXPECT_TRUE(label.font().bold());

    label.SetUnderlineLink(true);
    EXPECT_TRUE(label.font().underline());
    EXPECT_TRUE(label.font().bold());
}

// Pixels painted in (nearly) the link's blue.
int BluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Blue (0, 0, 255) counts, while a grey (128, 128, 128)
            // and an edge half blended with white (128, 128, 255) don't.
            count += c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    }
    return count;
}

TEST_F(HotLabelTest, ADisabledLinkGetsNoClicksAndPaintsAsDisabled) {
    // Proves that the count finds the enabled link's text; without it the 0 expected below would
    // mean nothing.
    EXPECT_GT(BluePixels(label_->grab().toImage()), 0);

    label_->setEnabled(false);
    QSignalSpy clicks(label_, &THotLabel::clicked);
    QTest::mouseClick(label_, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(label_->FontColor(), Blue) << "a press never reached it";
    // FontColor is still blue here, so the disabled look comes from the painting and not from a
    // changed font colour.
    EXPECT_EQ(BluePixels(label_->grab().toImage()), 0);

    label_->setEnabled(true);
    QTest::mouseClick(label_, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
