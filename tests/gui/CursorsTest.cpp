// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Cursors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(cursors, NumbersGiveTheInstalledCursorOrTheArrow) {
    EXPECT_EQ(cursorByNumber(DefaultCursorNumber).shape(), Qt::ArrowCursor);
    EXPECT_EQ(cursorByNumber(77).shape(), Qt::ArrowCursor);
    EXPECT_FALSE(isCursorInstalled(77));

    QSignalSpy installed(&cursors(), &CursorRegistry::cursorInstalled);
    installCursor(77, QCursor(Qt::CrossCursor));
    EXPECT_TRUE(isCursorInstalled(77));
    EXPECT_EQ(cursorByNumber(77).shape(), Qt::CrossCursor);

    // The hand is the desktop theme's own, which follows the user's cursor theme and size.
    installHandCursor();
    EXPECT_EQ(cursorByNumber(HandCursorNumber).shape(), Qt::PointingHandCursor);
    ASSERT_EQ(installed.count(), 2);
    EXPECT_EQ(installed.at(0).at(0).toInt(), 77);
    EXPECT_EQ(installed.at(1).at(0).toInt(), HandCursorNumber);
}

} // namespace
