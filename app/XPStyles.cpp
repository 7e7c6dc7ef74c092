#include "app/XPStyles.h"

#include <QApplication>
#include <QStyleFactory>

void InitXPStyles() {
    // One style on every desktop: the windows were laid out to the pixel, and Fusion draws
    // the same controls at the same sizes whatever theme the desktop uses.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
}
