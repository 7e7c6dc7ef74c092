// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// How well a text colour reads on its background, by the Web Content Accessibility
// Guidelines' relative luminance and contrast ratio.

// The relative luminance of colour: 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for the same colour, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast for normal text.
inline constexpr double ReadableContrast = 4.5;

// text as it is when it reads on background at ReadableContrast, else text mixed toward white
// (on a dark background) or black (on a light one) just far enough that it does, so a theme's
// link or accent colour keeps its hue wherever it can.
QColor readableOn(const QColor& text, const QColor& background);
