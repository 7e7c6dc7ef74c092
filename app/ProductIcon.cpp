#include "app/ProductIcon.h"

#include <mutex>

// Resources compiled into a static library are registered only when something asks for them.
static void RegisterResources() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(proselyn); });
}

QPixmap ProductPicture() {
    RegisterResources();
    return QPixmap(QStringLiteral(":/proselyn/proselyn.png"));
}

QIcon ProductIcon() {
    return QIcon(ProductPicture());
}
