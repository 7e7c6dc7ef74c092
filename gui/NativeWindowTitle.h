// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// On X11 a window whose title is empty still gets a name from the toolkit (the program's
// name), and the window manager shows it. A window designed without a caption calls this once
// it is on screen, so that its title bar really stays empty. Elsewhere it does nothing.
void clearNativeWindowTitle(QWidget* window);
