// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "gui/ScreenSize.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// At a width of 800 the layout keeps its drawn size, so this screen shows the effect of saved
// bounds alone.
platform::ScreenSize screen800() {
    return {800, 600};
}
// Gives the ratio 1024 / 800 = 1.28 behind the scaled numbers expected below.
platform::ScreenSize screen1024() {
    return {1024, 768};
}

// Poses as a screen of a given size for the length of a test.
class ScreenOf {
public:
    explicit ScreenOf(platform::ScreenSizeProvider provider)
        : previous_(platform::setScreenSizeProvider(provider)) {}
    // Runs even when an ASSERT leaves the test early, so no later test sees the posed screen.
    ~ScreenOf() { platform::setScreenSizeProvider(previous_); }

private:
    platform::ScreenSizeProvider previous_;
};

TEST(centeredStart, HalfTheDifferencePulledBackOntoTheScreen) {
    struct Case {
        const char* name;
        int ownerStart, ownerExtent, extent, screen, expected;
    };
    // A form pulled back keeps 20 pixels from the edge: 900 + (478 - 400) / 2 = 939 would end at
    // 1339, so it goes to 1024 - 400 - 20 = 604. One that ends exactly at 1024 stays put. The
    // widest form starts at 250, ends at 1350 and goes to 1024 - 1100 - 20 = -96; it is not then
    // moved right to 20.
    const Case cases[] = {
        {"centred", 100, 500, 300, 1024, 200},
        {"past the right edge", 900, 478, 400, 1024, 604}, // 939 + 400 > 1024
        {"before the left edge", -300, 100, 50, 1024, 20}, // -275
        {"difference -5 halves to -2", 100, 300, 305, 1024, 98},
        {"difference 5 halves to 2", 100, 305, 300, 1024, 102},
        {"ends exactly at the edge", 624, 400, 400, 1024, 624},
        {"wider than the screen", 600, 400, 1100, 1024, -96},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centeredStart(c.ownerStart, c.ownerExtent, c.extent, c.screen), c.expected)
            << c.name;
    }
}

TEST(scaleByRatio, RoundsToTheNearestHalvesAwayFromZero) {
    struct Case {
        int value, numerator, denominator, expected;
    };
    // The halves settle the rule: 3 * 3 / 2 = 4.5 gives 5, where rounding to even would give 4,
    // and -1.5 gives -2, where rounding halves upwards would give -1.
    const Case cases[] = {
        {8, 1024, 800, 10},    {12, 1024, 800, 15},   {265, 1024, 800, 339}, {0, 1024, 800, 0},
        {-8, 1024, 800, -10},  {1, 3, 2, 2},          {-1, 3, 2, -2},        {3, 3, 2, 5},
        {478, 1024, 800, 612}, {280, 1024, 800, 358},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleByRatio(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(centerFormOver, PlacesTheFormOverItsOwnerOnTheScreen) {
    ScreenOf screen(&screen1024);
    QWidget owner;
    owner.move(100, 50);
    owner.resize(500, 400);
    QWidget form;
    form.move(0, 0);
    form.resize(300, 200);
    centerFormOver(&owner, &form);
    // Across, 100 + (500 - 300) / 2 = 200; down, 50 + (400 - 200) / 2 = 150. The form has not been
    // shown and has no frame yet, so its outer size is still 300 x 200.
    EXPECT_EQ(form.frameGeometry(), QRect(200, 150, 300, 200));

    owner.move(900, 600);
    owner.resize(478, 300);
    form.resize(400, 200);
    centerFormOver(&owner, &form);
    // The rule gives 604, 548 on the posed 1024 x 768 screen; the real one is smaller, and the
    // dialog stays wholly inside it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(form.frameGeometry())) << form.x() << "," << form.y();
    EXPECT_EQ(form.frameGeometry().right(), available.right()) << "pulled back to the edge";
}

// A small window laid out in pixels, as the program's windows are.
struct Window {
    Window() {
        form.setFont(QFont(QStringLiteral("Sans Serif"), 8));
        form.resize(478, 280);
        plain = new QLabel(QStringLiteral("plain"), &form);
        plain->setGeometry(8, 12, 257, 178);
        page = new QWidget(&form);
        page->setGeometry(272, 12, 197, 229);
        ownFont = new QLabel(QStringLiteral("own font"), page);
        ownFont->setFont(QFont(QStringLiteral("Arial"), 10));
        ownFont->setGeometry(8, 4, 53, 13);
        QFont bold;
        // Only the weight is set on this font, so Qt goes on taking the size from the parent;
        // scaling must not turn that size into one of the label's own.
        bold.setBold(true); // a style of its own, the size taken over
        boldOnly = new QLabel(QStringLiteral("bold"), page);
        boldOnly->setFont(bold);
        boldOnly->setGeometry(8, 120, 151, 13);
        // A child of the label, not of the page: it takes over the label's 10 point font and shows
        // whether nested widgets are reached.
        inner = new QWidget(ownFont);
        inner->setGeometry(1, 1, 10, 10);
    }

    void showAt(int left, int top) {
        form.move(left, top);
        form.show();
        // The frame's margins are known only once the window is on the screen, and the tests
        // compare frameGeometry().
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QWidget form;
    // The form owns these as its children and deletes them with itself.
    QLabel* plain;
    QWidget* page;
    QLabel* ownFont;
    QLabel* boldOnly;
    QWidget* inner;
};

TEST(scaleLayout, ScalesEveryChildsEdgesAndOwnFontsButNotTheWindowsBounds) {
    Window w;
    w.showAt(208, 165);
    const QRect before = w.form.frameGeometry();
    scaleLayout(&w.form, 1024, 800);

    EXPECT_EQ(w.form.frameGeometry(), before);
    EXPECT_EQ(w.plain->geometry(), QRect(10, 15, 329, 228));
    EXPECT_EQ(w.page->geometry(), QRect(348, 15, 252, 293));
    EXPECT_EQ(w.ownFont->geometry(), QRect(10, 5, 68, 17));
    // Shows that edges are scaled, not sizes: left 8 becomes 10 and right 159 becomes 204, so the
    // width is 194, where 151 scaled alone would give 193. Likewise 120 and 133 become 154 and
    // 170, a height of 16 and not 17.
    EXPECT_EQ(w.boldOnly->geometry(), QRect(10, 154, 194, 16));
    EXPECT_EQ(w.inner->geometry(), QRect(1, 1, 13, 13));

    EXPECT_DOUBLE_EQ(w.form.font().pointSizeF(), 10.24);
    EXPECT_DOUBLE_EQ(w.plain->font().pointSizeF(), 10.24);    // takes the window's
    EXPECT_DOUBLE_EQ(w.ownFont->font().pointSizeF(), 12.8);   // its own 10, scaled once
    // Scaling an inherited size again would give 12.8 * 1.28 = 16.384 here.
    EXPECT_DOUBLE_EQ(w.inner->font().pointSizeF(), 12.8);     // takes its parent's
    EXPECT_DOUBLE_EQ(w.boldOnly->font().pointSizeF(), 10.24); // size taken over
    EXPECT_TRUE(w.boldOnly->font().bold());
}

TEST(restoreBounds, RestoresSavedBoundsAsTheyStandAndScalesOnlyTheLayout) {
    ScreenOf screen(&screen1024);
    Window w;
    w.showAt(208, 165);
    // The order is height, left, top, width, screen width; the expected rectangle below has left,
    // top, width, height.
    restoreBounds(&w.form, {300, 40, 30, 500, std::nullopt});

    // outer bounds, as saved, and not scaled again
    EXPECT_EQ(w.form.frameGeometry(), QRect(40, 30, 500, 300));
    EXPECT_NE(w.form.size(), QSize(500, 300)) << "the window has a frame around its client area";
    EXPECT_EQ(w.plain->geometry().topLeft(), QPoint(10, 15)); // 8 -> 10
    EXPECT_DOUBLE_EQ(w.form.font().pointSizeF(), 10.24);
}

TEST(restoreBounds, WithoutASavedSizeTheClientAreaScalesToo) {
    ScreenOf screen(&screen1024);
    Window w;
    w.showAt(208, 165);
    restoreBounds(&w.form, {std::nullopt, 40, 30, std::nullopt, std::nullopt});
    EXPECT_EQ(w.form.frameGeometry().topLeft(), QPoint(40, 30));
    // 478 * 1.28 = 611.84 and 280 * 1.28 = 358.4, rounded to the nearest.
    EXPECT_EQ(w.form.size(), QSize(612, 358));
    EXPECT_EQ(w.plain->geometry().topLeft(), QPoint(10, 15));
}

TEST(restoreBounds, OnAn800PixelScreenOnlyTheSavedBoundsChange) {
    ScreenOf screen(&screen800);
    Window w;
    w.showAt(208, 165);
    const QRect before = w.form.frameGeometry();
    // Only the left edge is saved; top, width and height must stay as the window has them.
    restoreBounds(&w.form, {std::nullopt, 300, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(w.form.frameGeometry(), QRect(300, before.top(), before.width(), before.height()));
    EXPECT_EQ(w.plain->geometry(), QRect(8, 12, 257, 178));
    EXPECT_DOUBLE_EQ(w.form.font().pointSizeF(), 8);

    restoreBounds(&w.form, {});
    EXPECT_EQ(w.form.frameGeometry(), QRect(300, before.top(), before.width(), before.height()));
    EXPECT_EQ(w.plain->geometry(), QRect(8, 12, 257, 178)) << "nothing saved, nothing changes";
}

TEST(restoreBounds, ExtremeSavedValuesLeaveAUsableWindow) {
    ScreenOf screen(&screen800);
    Window w;
    w.showAt(208, 165);
    // Height and left are the smallest int and width the largest. The smallest is written as a
    // subtraction because 2147483648 does not fit an int before the minus sign applies.
    restoreBounds(&w.form,
                  {-2147483647 - 1, -2147483647 - 1, std::nullopt, 2147483647, std::nullopt});
    EXPECT_GE(w.form.height(), 0);
    EXPECT_GT(w.form.width(), 0);
}

TEST(boundsOf, AreTheOuterFrame) {
    Window w;
    w.showAt(0, 0);
    w.form.move(-50, 20);
    w.form.resize(396, 296); // outer 400 x 300 with the offscreen frame
    // Checks the frame of 2 pixels a side that the numbers rest on, so another frame fails here
    // and not in the comparison below.
    ASSERT_EQ(w.form.frameGeometry(), QRect(-50, 20, 400, 300));
    // No screen is posed in this test, so 800 is the width of the offscreen platform's own screen.
    EXPECT_EQ(boundsOf(&w.form), (WindowBounds{300, -50, 20, 400, 800}))
        << "and the screen's width";
}

TEST(boundsOf, WhatIsSavedComesBackOnTheNextStart) {
    ScreenOf screen(&screen800);
    WindowBounds saved;
    QRect frame;
    {
        Window w;
        w.showAt(120, 90);
        w.form.resize(520, 330);
        frame = w.form.frameGeometry();
        // Taken while the window is still shown, so that the frame is counted in.
        saved = boundsOf(&w.form);
    }
    Window next;
    // Opens at another place and size than the first, so only the saved bounds can make the frames
    // equal.
    next.showAt(208, 165);
    restoreBounds(&next.form, saved);
    EXPECT_EQ(next.form.frameGeometry(), frame);
}

} // namespace
