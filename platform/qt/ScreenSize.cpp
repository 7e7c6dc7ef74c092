/*
 * Reports the primary screen's size through a replaceable function. The slot starts as the Qt
 * query and returns to it when null is set, so PrimaryScreenSize always has a function to call.
 */
#include "ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

ScreenSize QtPrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives null when there is no screen; the caller then gets a default-constructed
    // ScreenSize.
    if (screen == nullptr) {
        return {};
    }
    const QRect r = screen->geometry();
    return {r.width(), r.height()};
}

ScreenSizeProvider& Provider() {
    static ScreenSizeProvider provider = &QtPrimaryScreenSize;
    return provider;
}

} // namespace

ScreenSize PrimaryScreenSize() {
    return Provider()();
}

ScreenSizeProvider SetScreenSizeProvider(ScreenSizeProvider provider) {
    ScreenSizeProvider previous = Provider();
    Provider() = provider != nullptr ? provider : &QtPrimaryScreenSize;
    return previous;
}

} // namespace platform
