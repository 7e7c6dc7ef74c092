// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Settings.h"

#include <QRect>

class QWidget;

// Placing windows: a dialog centred over its owner, and the main window at the bounds the
// settings keep. Bounds are the outer frame, as the user sees the window.

// Puts form centred over owner, pulled back onto the screen when it would stick out.
void centerFormOver(QWidget* owner, QWidget* form);

// Puts form at the saved bounds; on screens wider than 800 pixels it also scales the layout
// (child geometry, layout margins and gaps, size limits and fonts) by screen width : 800. A
// restored bound saved on a screen of another width comes back in the proportion of the two
// layouts; one saved on a screen of this width as it stands; a size not saved is scaled. The
// window then never is smaller than its layout's least size nor sticks out of the available
// area of the screen it opens on.
void restoreBounds(QWidget* form, const WindowBounds& saved);

// The bounds of form, all four known, and the screen width they were laid out for, for the
// settings to keep.
WindowBounds boundsOf(const QWidget* form);

// Moves window (its own size kept) wholly inside the available area of the screen it is on,
// frame included; a window larger than that area starts at its top left.
void keepOnScreen(QWidget* window);

// ---- the arithmetic, for the windows above and for tests ----------------------------------

// Left (or top) of a window of extent placed centred over an owner at ownerStart with
// ownerExtent, on a screen of screenExtent: half the difference truncated toward zero; when
// it sticks out past the screen's end it is pulled back to 20 pixels before it, else when it
// starts before 0 it moves to 20.
int centeredStart(int ownerStart, int ownerExtent, int extent, int screenExtent);

// window (the outer bounds) made at least least, at most as large as available (unless least
// is larger) and moved inside it: past the far edge it moves back, past the near edge forward.
QRect fitInside(const QRect& window, const QRect& available, const QSize& least);

// value * numerator / denominator rounded to the nearest integer, halves away from zero.
int scaleByRatio(int value, int numerator, int denominator);

// Scales every child widget of window at every depth (not other windows): edges by the ratio,
// each rounded; own font sizes by the ratio (children that take their parent's font follow);
// and the window's own font. The window's position and size are left alone.
void scaleLayout(QWidget* window, int numerator, int denominator);
