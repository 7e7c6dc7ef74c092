// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <cstdint>
#include <string>

class QWidget;

// The four settings that describe the print font. printFont is the family in UTF-8.
struct PrintFontSettings {
    std::string printFont;
    std::int32_t printSize = 0;
    bool printBold = false;
    bool printItalic = false;

    bool operator==(const PrintFontSettings&) const = default;
};

// The print font until the Printer Font command is first used: "MS Sans Serif", 8 points.
QFont initialPrintFont();

// The font the settings describe, built on dialogFont: name and size from the settings, the
// style cleared (no bold, italic, underline or strike-out) and then bold and italic added as
// the settings say. Everything else about dialogFont stays.
QFont preselectedPrintFont(const PrintFontSettings& settings, const QFont& dialogFont);

struct PrinterFontChoice {
    bool confirmed = false;
    PrintFontSettings settings; // the new settings; unchanged when cancelled
    QFont font;                 // the print font from now on
};

// The "Printer Font" command: opens the font dialog (userDialogs().chooseFont) on the font the
// settings describe. Confirmed: the settings follow the chosen font, and the chosen font (underline
// and strike-out included) becomes the print font. Cancelled: the settings stay, and the print font
// becomes the one they describe.
PrinterFontChoice choosePrinterFont(QWidget* parent, const PrintFontSettings& settings,
                                    const QFont& dialogFont);
