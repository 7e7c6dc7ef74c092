#include "gui/Cursors.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <array>
#include <map>
#include <string_view>

namespace platform {
namespace {

// The registry's storage lives in the application object's child, so the cursors (and their
// bitmaps) are released while the application still exists.
class CursorTable : public CursorRegistry {
public:
    using CursorRegistry::CursorRegistry;
    std::map<int, QCursor> cursors;
};

CursorTable& cursorTable() {
    static QPointer<CursorTable> table;
    if (table.isNull()) {
        table = new CursorTable(QCoreApplication::instance());
    }
    return *table;
}

// The hand, drawn for this program: 'X' is black, '.' is white, a blank is see-through.
// The tip of the index finger sits in the top-left corner, where the hot spot is.
constexpr std::array<std::string_view, 20> HandArt = {
    " XX",            //
    "X..X",           //
    "X..X",           //
    "X..X",           //
    "X..X",           //
    "X..XXX",         //
    "X..X..XXX",      //
    "X..X..X..XX",    //
    "X..X..X..X.X",   //
    "X..X..X..X..X",  //
    "X............X", //
    "X............X", //
    "X............X", //
    " X...........X", //
    " X..........X",  //
    "  X.........X",  //
    "  X.........X",  //
    "   X.......X",   //
    "   X.......X",   //
    "   XXXXXXXXX",   //
};

constexpr int HandSize = 32;

} // namespace

CursorRegistry& cursors() {
    return cursorTable();
}

QCursor cursorByNumber(int number) {
    const auto& cursors = cursorTable().cursors;
    const auto it = cursors.find(number);
    return it != cursors.end() ? it->second : QCursor(Qt::ArrowCursor);
}

bool isCursorInstalled(int number) {
    return cursorTable().cursors.contains(number);
}

void installCursor(int number, const QCursor& cursor) {
    CursorTable& table = cursorTable();
    table.cursors.insert_or_assign(number, cursor);
    emit table.cursorInstalled(number);
}

QCursor makeHandCursor() {
    // Bit 1 of the image is black in the bitmap and see-through-or-not in the mask.
    QImage image(HandSize, HandSize, QImage::Format_MonoLSB);
    image.setColorCount(2);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    QImage mask = image.copy();
    image.fill(0);
    mask.fill(0);
    for (int y = 0; y < static_cast<int>(HandArt.size()); ++y) {
        const std::string_view row = HandArt[static_cast<std::size_t>(y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            if (c == ' ') {
                continue;
            }
            mask.setPixel(x, y, 1);
            if (c == 'X') {
                image.setPixel(x, y, 1);
            }
        }
    }
    return QCursor(QBitmap::fromImage(image), QBitmap::fromImage(mask), 0, 0);
}

void installHandCursor() {
    installCursor(HandCursorNumber, makeHandCursor());
}

} // namespace platform
