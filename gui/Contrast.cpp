// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background) {
    if (contrastRatio(text, background) >= ReadableContrast) {
        return text;
    }
    // White reaches 4.5 on any background darker than about 0.18 luminance, black on any
    // lighter one; the contrast grows steadily along the way, so a bisection finds the least
    // mix that reads.
    const QColor target =
        relativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    double low = 0;
    double high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (contrastRatio(mixed(text, target, middle), background) >= ReadableContrast ? high : low) =
            middle;
    }
    // Rounding to whole channel values can land a hair short.
    while (high < 1 && contrastRatio(mixed(text, target, high), background) < ReadableContrast) {
        high = std::min(1.0, high + 1.0 / 255);
    }
    return mixed(text, target, high);
}
