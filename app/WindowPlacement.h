// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

// Placing windows: a dialog centred over its owner, and a window's bounds kept in the settings
// file under keys with a prefix (prefix "Form": FormHeight, FormLeft, FormTop, FormWidth).
// Bounds are the outer frame, as the user sees the window.

// Puts form centred over owner, pulled back onto the screen when it would stick out.
void centerFormOver(QWidget* owner, QWidget* form);

// Restores the bounds saved in the settings file at path; on screens wider than 800 pixels it
// also scales the layout (child geometry and fonts) by screen width : 800. A restored size is
// used as it stands; only a dimension without a saved value is scaled. Nothing happens when
// the file is missing or empty or the prefix is empty. Raises platform::FileError when the file
// cannot be read.
void loadFormPosition(QWidget* form, const std::string& path, const std::string& prefix);

// Replaces the four position lines in the settings file at path with the window's bounds and
// writes the lines back sorted. Never creates the file. Raises platform::FileError.
void saveFormPosition(QWidget* form, const std::string& path, const std::string& prefix);

// ---- the arithmetic, for the windows above and for tests ----------------------------------

// Left (or top) of a window of extent placed centred over an owner at ownerStart with
// ownerExtent, on a screen of screenExtent: half the difference truncated toward zero; when
// it sticks out past the screen's end it is pulled back to 20 pixels before it, else when it
// starts before 0 it moves to 20.
int centeredStart(int ownerStart, int ownerExtent, int extent, int screenExtent);

// value * numerator / denominator rounded to the nearest integer, halves away from zero.
int scaleByRatio(int value, int numerator, int denominator);

// Scales every child widget of window at every depth (not other windows): edges by the ratio,
// each rounded; own font sizes by the ratio (children that take their parent's font follow);
// and the window's own font. The window's position and size are left alone.
void scaleLayout(QWidget* window, int numerator, int denominator);
