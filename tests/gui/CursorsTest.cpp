#include "gui/Cursors.h"

#include <QBitmap>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// 'X' black, '.' white, ' ' see-through, as the cursor's bitmap and mask say.
char pixelKind(const QImage& bitmap, const QImage& mask, int x, int y) {
    if (mask.pixelIndex(x, y) == 0 && qGray(mask.pixel(x, y)) > 127) {
        return ' ';
    }
    return qGray(bitmap.pixel(x, y)) < 128 ? 'X' : '.';
}

TEST(cursors, TheHandIsA32By32BitmapWithItsHotSpotTopLeft) {
    const QCursor hand = makeHandCursor();
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(0, 0));
    const QImage bitmap = hand.bitmap().toImage();
    const QImage mask = hand.mask().toImage();
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));

    // The tip of the index finger: outline, then the white inside.
    EXPECT_EQ(pixelKind(bitmap, mask, 0, 0), ' ');
    EXPECT_EQ(pixelKind(bitmap, mask, 1, 0), 'X');
    EXPECT_EQ(pixelKind(bitmap, mask, 0, 1), 'X');
    EXPECT_EQ(pixelKind(bitmap, mask, 1, 1), '.');
    EXPECT_EQ(pixelKind(bitmap, mask, 31, 31), ' ');
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            opaque += pixelKind(bitmap, mask, x, y) != ' ';
        }
    }
    EXPECT_GT(opaque, 150); // a hand, not a dot
}

TEST(cursors, NumbersGiveTheInstalledCursorOrTheArrow) {
    EXPECT_EQ(cursorByNumber(DefaultCursorNumber).shape(), Qt::ArrowCursor);
    EXPECT_EQ(cursorByNumber(77).shape(), Qt::ArrowCursor);
    EXPECT_FALSE(isCursorInstalled(77));

    QSignalSpy installed(&cursors(), &CursorRegistry::cursorInstalled);
    installCursor(77, QCursor(Qt::CrossCursor));
    EXPECT_TRUE(isCursorInstalled(77));
    EXPECT_EQ(cursorByNumber(77).shape(), Qt::CrossCursor);

    installHandCursor();
    EXPECT_EQ(cursorByNumber(HandCursorNumber).shape(), Qt::BitmapCursor);
    ASSERT_EQ(installed.count(), 2);
    EXPECT_EQ(installed.at(0).at(0).toInt(), 77);
    EXPECT_EQ(installed.at(1).at(0).toInt(), HandCursorNumber);
}

} // namespace
