// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/PrinterFont.h"

#include "gui/UserDialogs.h"

QFont initialPrintFont() {
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

QFont preselectedPrintFont(const PrintFontSettings& settings, const QFont& dialogFont) {
    QFont font = dialogFont;
    font.setFamily(QString::fromStdString(settings.printFont));
    if (settings.printSize >= 1) {
        font.setPointSize(settings.printSize);
    }
    // A style name would outweigh the bold and italic flags when the font is matched.
    font.setStyleName(QString());
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    if (settings.printBold) {
        font.setBold(true);
    }
    if (settings.printItalic) {
        font.setItalic(true);
    }
    return font;
}

PrinterFontChoice choosePrinterFont(QWidget* parent, const PrintFontSettings& settings,
                                    const QFont& dialogFont) {
    const QFont preselected = preselectedPrintFont(settings, dialogFont);
    const std::optional<QFont> chosen = userDialogs().chooseFont(parent, preselected);
    if (!chosen) {
        return {false, settings, preselected};
    }
    PrintFontSettings changed;
    changed.printFont = chosen->family().toStdString();
    // A font sized in pixels has no point size to keep; the size then stays as it was.
    changed.printSize = chosen->pointSize() > 0 ? chosen->pointSize() : settings.printSize;
    changed.printBold = chosen->bold();
    changed.printItalic = chosen->italic();
    return {true, changed, *chosen};
}
