// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DarkPalette.h"

#include <QColor>

#include <utility>

// Builds the palette in two passes: the loop gives each listed role one colour in every state,
// then three text roles are greyed for disabled controls. Roles not listed keep what a default
// QPalette holds.
QPalette darkDesktopPalette() {
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(240, 240, 240);
    const QColor accent(42, 130, 218);
    // The first pair names its type so that the braced pairs after it can be deduced. Light (90)
    // and Dark (25) lie on either side of the window's 53, so both rows of a Bevel show against
    // it.
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::WindowText, text},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, window},
                                       {QPalette::ToolTipBase, base},
                                       {QPalette::ToolTipText, text},
                                       {QPalette::Text, text},
                                       {QPalette::Button, window},
                                       {QPalette::ButtonText, text},
                                       {QPalette::Link, accent},
                                       {QPalette::Highlight, accent},
                                       {QPalette::HighlightedText, base},
                                       {QPalette::Light, QColor(90, 90, 90)},
                                       {QPalette::Dark, QColor(25, 25, 25)}}) {
        p.setColor(role, colour);
    }
    // Must come after the loop: setColor without a group also writes the disabled one, which would
    // turn these back to 240.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}
