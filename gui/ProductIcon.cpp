// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ProductIcon.h"

#include <mutex>

// Resources compiled into a static library are registered only when something asks for them.
static void registerResources() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(proselyn); });
}

QPixmap productPicture() {
    registerResources();
    return QPixmap(QStringLiteral(":/proselyn/proselyn-32.png"));
}

QIcon productIcon() {
    registerResources();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/proselyn/proselyn-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
