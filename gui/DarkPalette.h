// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// A dark theme as desktops hand it to Fusion: light text on dark grey and a mid-blue accent.
// The screenshots of the manual are taken in it, and the window tests check that every text
// reads on it.
QPalette darkDesktopPalette();
