// The link commands at the bottom of the main window and under its word list.
#include "app/Proselyn01.h"

#include "analysis/Proselyn_Funcs01.h"
#include "app/AboutBox01.h"
#include "app/Unit2.h"
#include "platform/core/Encoding.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintStatisticsReport.h"
#include "printing/PrinterFont.h"
#include "printing/ProductInfo.h"

#include <QLabel>
#include <QListWidget>

namespace {

// The view need not end in a zero byte, so its length goes along with the pointer.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void TForm1::hbViewOccurrencesClick() {
    if (lbWords->count() == 0) {
        return;
    }
    const QList<QListWidgetItem*> selected = lbWords->selectedItems();
    if (selected.isEmpty()) {
        ShowInformation(this, QStringLiteral("Please select a word to view occurrences of."));
        return;
    }
    // ShowWordList turned the Windows-1252 list lines into Unicode for display; this turns the row
    // back, so that OccurrenceWord is in the encoding of the word lists.
    const WordAndCount entry =
        SplitWordListLine(platform::Utf8ToCp1252(selected.front()->text().toStdString()));
    // A row that yields no word or a count of 0 opens nothing and leaves the previous
    // OccurrenceWord and OccurrenceCount in place.
    if (!entry.word.empty() && entry.count != 0) {
        OccurrenceWord = entry.word;
        OccurrenceCount = entry.count;
        ShowOccurrences();
    }
}

void TForm1::hbPrintProselynClick() {
    // Both word lists go to the report, whichever one the radio buttons show.
    PrintStatisticsReport(this, lblStats->text(), lblReadability->text(), WordListAtoZ,
                          WordListByFrequency, DocumentPath, printFont);
}

void TForm1::hbPrinterFontClick() {
    // The four globals reach the settings file through SaveSettings when FormDestroy runs;
    // printFont is not among the saved values and lasts only as long as the window.
    const PrinterFontChoice choice =
        ChoosePrinterFont(this, {PrintFont, PrintSize, PrintBold, PrintItalic}, printFont);
    PrintFont = choice.settings.PrintFont;
    PrintSize = choice.settings.PrintSize;
    PrintBold = choice.settings.PrintBold;
    PrintItalic = choice.settings.PrintItalic;
    printFont = choice.font;
}

void TForm1::HotLabel1Click() {
    const QString title = FromUtf8(product::Name) + u' ' + FromUtf8(product::Version);
    ShowAboutBox(
        this, title,
        QStringLiteral("Scan html/text/rtf files for proselyn, readability, and word frequency."),
        FromUtf8(product::Notice), FromUtf8(product::MakerWebAddress));
}
