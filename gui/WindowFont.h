// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The font the windows were designed in: "MS Sans Serif" 8 point, 11 pixels high. Systems
// without that font get a metric-compatible sans serif in its place, registered the first time
// this is called.
QFont designFont();

// The same face at another pixel height, for the few texts drawn larger or bold.
QFont designFont(int pixelSize, bool bold);
