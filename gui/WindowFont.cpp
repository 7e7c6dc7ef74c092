// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WindowFont.h"

#include <QStringList>

#include <mutex>

namespace {

const QString DesignFace = QStringLiteral("MS Sans Serif");

// At 96 pixels per inch 8 points are 11 pixels. A pixel height keeps the texts inside the
// controls they were laid out for whatever the screen's resolution says.
constexpr int DesignPixelSize = 11;

void registerSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QStringList standIns = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                      QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(DesignFace, standIns);
    });
}

} // namespace

QFont designFont() {
    return designFont(DesignPixelSize, false);
}

QFont designFont(int pixelSize, bool bold) {
    registerSubstitutions();
    QFont font(DesignFace);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
