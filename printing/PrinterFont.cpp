#include "printing/PrinterFont.h"

#include "platform/core/Encoding.h"
#include "printing/PrintDialogs.h"

QFont InitialPrintFont() {
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

QFont PreselectedPrintFont(const PrintFontSettings& settings, const QFont& dialogFont) {
    QFont font = dialogFont;
    font.setFamily(QString::fromStdString(platform::Cp1252ToUtf8(settings.PrintFont)));
    if (settings.PrintSize >= 1) {
        font.setPointSize(settings.PrintSize);
    }
    // A style name would outweigh the bold and italic flags when the font is matched.
    font.setStyleName(QString());
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    if (settings.PrintBold) {
        font.setBold(true);
    }
    if (settings.PrintItalic) {
        font.setItalic(true);
    }
    return font;
}

PrinterFontChoice ChoosePrinterFont(QWidget* parent, const PrintFontSettings& settings,
                                    const QFont& dialogFont) {
    const QFont preselected = PreselectedPrintFont(settings, dialogFont);
    const std::optional<QFont> chosen = RunFontDialog(parent, preselected);
    if (!chosen) {
        return {false, settings, preselected};
    }
    PrintFontSettings changed;
    changed.PrintFont = platform::Utf8ToCp1252(chosen->family().toStdString());
    // A font sized in pixels has no point size to keep; the size then stays as it was.
    changed.PrintSize = chosen->pointSize() > 0 ? chosen->pointSize() : settings.PrintSize;
    changed.PrintBold = chosen->bold();
    changed.PrintItalic = chosen->italic();
    return {true, changed, *chosen};
}
