#include "app/ProductIcon.h"

#include <mutex>

// Resources compiled into a static library are registered only when something asks for them.
static void registerResources() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(proselyn); });
}

QPixmap productPicture() {
    registerResources();
    return QPixmap(QStringLiteral(":/proselyn/proselyn.png"));
}

QIcon productIcon() {
    return QIcon(productPicture());
}
