// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ApplicationStyle.h"

#include <QApplication>
#include <QStyleFactory>

void initApplicationStyle() {
    // One style on every desktop: the windows were laid out to the pixel, and Fusion draws
    // the same controls at the same sizes whatever theme the desktop uses.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
}
