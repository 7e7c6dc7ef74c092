// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/NativeWindowTitle.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

// Blanks the title an X11 window carries by overwriting both of its name properties, the UTF-8 one
// and the older one.
void clearNativeWindowTitle(QWidget* window) {
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The handle is tested before winId(), because winId() would create a native window.
    if (x11 == nullptr || x11->display() == nullptr || window->windowHandle() == nullptr) {
        return;
    }
    Display* display = x11->display();
    const auto id = static_cast<::Window>(window->winId());
    const unsigned char nothing[] = "";
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace, nothing, 0);
    XChangeProperty(display, id, XA_WM_NAME, XA_STRING, 8, PropModeReplace, nothing, 0);
    // Xlib buffers requests, so they are sent now.
    XFlush(display);
#else
    (void)window;
#endif
}
