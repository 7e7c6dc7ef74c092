// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

// Reports the primary screen's size through a replaceable function pointer. primaryScreenSize()
// calls the provider that setScreenSizeProvider() installed last; the Qt query is the default, and
// a null provider brings it back.
ScreenSize qtPrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the size is 0 by 0.
    if (screen == nullptr) {
        return {};
    }
    const QRect r = screen->geometry();
    return {r.width(), r.height()};
}

ScreenSizeProvider& activeProvider() {
    static ScreenSizeProvider provider = &qtPrimaryScreenSize;
    return provider;
}

} // namespace

ScreenSize primaryScreenSize() {
    return activeProvider()();
}

ScreenSizeProvider setScreenSizeProvider(ScreenSizeProvider provider) {
    ScreenSizeProvider previous = activeProvider();
    activeProvider() = provider != nullptr ? provider : &qtPrimaryScreenSize;
    return previous;
}

} // namespace platform
