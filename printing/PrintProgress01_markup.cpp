#include "printing/PrintProgress01.h"

#include "platform/qt/PrinterLayer.h"
#include "printing/LineMarkup.h"

#include <QLabel>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Beyond this a line would be taller than any page; keeping it finite keeps slot positions
// inside int.
constexpr long double MaxLineHeight = 1 << 20;

// The line height of a font whose "M" is height units high: made even, times the spacing,
// truncated. Below one unit no page could ever fill, so one unit is the least.
int LineHeightOf(int height, float lineSpacing) {
    const long double h = std::trunc(static_cast<long double>(height / 2 * 2) * lineSpacing);
    if (!(h >= 1)) {
        return 1;
    }
    return static_cast<int>(h > MaxLineHeight ? MaxLineHeight : h);
}

// Owns the progress window for one print. Whichever way the print ends, the window is hidden
// and destroyed, and a job that was begun but not ended is discarded.
class PrintSession {
public:
    explicit PrintSession(platform::PrinterLayer& printer)
        : printer_(printer), window_(std::make_unique<TPrintProgress>()) {
        PrintProgress = window_.get();
        window_->show();
    }
    ~PrintSession() {
        if (jobBegun_ && !jobEnded_) {
            try {
                if (printer_.Printing()) {
                    printer_.Abort();
                }
            } catch (...) {
                // Already leaving with the error that stopped the print; that one is reported.
            }
        }
        window_->hide();
        PrintProgress = nullptr;
    }
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    void JobBegun() { jobBegun_ = true; }
    void JobEnded() { jobEnded_ = true; }
    void Show(const QString& progress) { window_->lblPrintProgress->setText(progress); }

private:
    platform::PrinterLayer& printer_;
    std::unique_ptr<TPrintProgress> window_;
    bool jobBegun_ = false;
    bool jobEnded_ = false;
};

} // namespace

void PrintMarkupText(const QString& Title, const QStringList& Lines, bool ShowPageNumbers,
                     float LineSpacing, const QFont& BaseFont) {
    platform::PrinterLayer& printer = platform::Printer();
    if (printer.Printing() || PrintProgress) {
        throw platform::PrinterError("A print job is already in progress.");
    }
    PrintSession session(printer);
    printer.BeginDoc();
    session.JobBegun();
    printer.SetTitle(Title);
    printer.SetFont(BaseFont);
    const int baseSize = printer.FontSize();

    const int LineHeight = LineHeightOf(printer.TextHeight(QStringLiteral("M")), LineSpacing);
    const int LinesPerPage = printer.PageHeight() / LineHeight;
    const int LeftMargin = printer.TextWidth(QStringLiteral("MMMMM"));
    const int pageBreakAfter = LinesPerPage - 4;

    session.Show(QStringLiteral("Printing page 1..."));

    auto blank = [&](int slot) {
        printer.TextOut(LeftMargin, slot * LineHeight, QStringLiteral(" "));
    };
    // Centred on the page less its left margin, as the body's left margin has no twin on the
    // right.
    auto centred = [&](int slot, const QString& text) {
        const int x = (printer.PageWidth() - printer.TextWidth(text) - LeftMargin) / 2;
        printer.TextOut(x, slot * LineHeight, text);
    };
    auto footer = [&](int slot) {
        if (!ShowPageNumbers) {
            return;
        }
        blank(slot);
        blank(slot + 1);
        centred(slot + 2, QStringLiteral("Page ") + QString::number(printer.PageNumber()));
    };

    blank(0);
    blank(1);
    printer.SetFontSize(baseSize + 6);
    centred(2, Title);
    printer.SetFont(BaseFont);
    for (int slot = 3; slot <= 6; ++slot) {
        blank(slot);
    }
    // The enlarged title takes the room of two lines.
    int counter = 8;
    int slot = 7;

    const int G = (printer.PageWidth() - 5 * LeftMargin) / 3;
    const int column1 = LeftMargin;
    const int column2 = 2 * LeftMargin + G;
    const int column3 = 3 * LeftMargin + 2 * G;

    for (const QString& element : Lines) {
        const MarkupLine line = ParseMarkupLine(element);
        if (line.bold) {
            printer.SetBold(true);
        }
        if (line.italic) {
            printer.SetItalic(true);
        }
        if (line.underline) {
            printer.SetUnderline(true);
        }
        const int y = slot * LineHeight;
        if (line.columns) {
            const ColumnTexts columns = SplitColumns(line.text);
            const std::pair<int, const QString*> cells[] = {
                {column1, &columns.first}, {column2, &columns.second}, {column3, &columns.third}};
            for (const auto& [x, text] : cells) {
                if (!text->isEmpty()) {
                    printer.TextOut(x, y, *text);
                }
            }
        } else {
            printer.TextOut(LeftMargin, y, line.text);
        }
        if (line.marked) {
            printer.SetFont(BaseFont);
        }
        ++slot;
        ++counter;

        if (counter > pageBreakAfter) {
            footer(slot);
            printer.NewPage();
            if (!printer.Printing()) {
                return; // cancelled from the progress window while the page was handed on
            }
            session.Show(QStringLiteral("Printing page %1+...").arg(printer.PageNumber()));
            blank(0);
            blank(1);
            centred(2, Title);
            for (int s = 3; s <= 6; ++s) {
                blank(s);
            }
            counter = 7;
            slot = 7;
        }
    }

    // The last page's number goes where it would stand on a full page.
    while (counter <= pageBreakAfter) {
        ++counter;
        ++slot;
    }
    footer(slot);
    printer.EndDoc();
    session.JobEnded();
}
