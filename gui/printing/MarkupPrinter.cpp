// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/MarkupPrinter.h"

#include "gui/printing/PrintProgressDialog.h"

#include "gui/PrinterLayer.h"

#include <QLabel>

#include <cmath>
#include <utility>

namespace {

// Beyond this a line would be taller than any page; keeping it finite keeps slot positions
// inside int.
constexpr long double MaxLineHeight = 1 << 20;

// The line height of a font whose "M" is height units high: made even, times the spacing,
// truncated. Below one unit no page could ever fill, so one unit is the least.
int lineHeightOf(int height, float lineSpacing) {
    const long double h = std::trunc(static_cast<long double>(height / 2 * 2) * lineSpacing);
    if (!(h >= 1)) {
        return 1;
    }
    return static_cast<int>(h > MaxLineHeight ? MaxLineHeight : h);
}

// Shows the progress window for one print. Whichever way the print ends, the window is hidden,
// and a job that was begun but not ended is discarded.
class PrintSession {
public:
    PrintSession(platform::PrinterLayer& printer, PrintProgressDialog* window)
        : printer_(printer), window_(window) {
        if (window_ != nullptr) {
            window_->show();
        }
    }
    ~PrintSession() {
        if (jobBegun_ && !jobEnded_) {
            try {
                if (printer_.printing()) {
                    printer_.abort();
                }
            } catch (...) {
                // Already leaving with the error that stopped the print; that one is reported.
            }
        }
        if (window_ != nullptr) {
            window_->hide();
        }
    }
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    void jobBegun() { jobBegun_ = true; }
    void jobEnded() { jobEnded_ = true; }
    void show(const QString& progress) {
        if (window_ != nullptr) {
            window_->progressLabel->setText(progress);
        }
    }

private:
    platform::PrinterLayer& printer_;
    PrintProgressDialog* window_;
    bool jobBegun_ = false;
    bool jobEnded_ = false;
};

// The page geometry of one job and the lines it puts on a page: every line has a slot, the
// slot's number times the line height is its place from the top.
class PageWriter {
public:
    PageWriter(platform::PrinterLayer& printer, const QString& title, bool showPageNumbers,
               float lineSpacing, const QFont& baseFont)
        : printer_(printer), title_(title), showPageNumbers_(showPageNumbers), baseFont_(baseFont),
          baseSize_(printer.fontSize()),
          lineHeight_(lineHeightOf(printer.textHeight(QStringLiteral("M")), lineSpacing)),
          leftMargin_(printer.textWidth(QStringLiteral("MMMMM"))),
          pageBreakAfter_(printer.pageHeight() / lineHeight_ - 4) {
        const int gap = (printer.pageWidth() - 5 * leftMargin_) / 3;
        columns_[0] = leftMargin_;
        columns_[1] = 2 * leftMargin_ + gap;
        columns_[2] = 3 * leftMargin_ + 2 * gap;
    }

    // The header of the first page: the title in a larger size, which takes the room of two
    // lines.
    void firstHeader() {
        blank(0);
        blank(1);
        printer_.setFontSize(baseSize_ + 6);
        centred(2, title_);
        printer_.setFont(baseFont_);
        for (int s = 3; s <= 6; ++s) {
            blank(s);
        }
        counter_ = 8;
        slot_ = 7;
    }

    void line(const PrintedLine& line) {
        if (line.bold) {
            printer_.setBold(true);
        }
        if (line.italic) {
            printer_.setItalic(true);
        }
        if (line.underline) {
            printer_.setUnderline(true);
        }
        const int y = slot_ * lineHeight_;
        if (!line.columns.empty()) {
            for (std::size_t i = 0; i < line.columns.size() && i < 3; ++i) {
                if (!line.columns[i].empty()) {
                    printer_.textOut(columns_[i], y, QString::fromStdString(line.columns[i]));
                }
            }
        } else {
            printer_.textOut(leftMargin_, y, QString::fromStdString(line.text));
        }
        if (line.bold || line.italic || line.underline) {
            printer_.setFont(baseFont_);
        }
        ++slot_;
        ++counter_;
        pageHoldsLines_ = true;
    }

    bool pageHoldsLines() const { return pageHoldsLines_; }

    bool pageFull() const { return counter_ > pageBreakAfter_; }

    // Ends the page and starts the next, whose header has the title in the body's size. False
    // when the print was cancelled while the page was handed on.
    bool nextPage() {
        footer();
        printer_.newPage();
        if (!printer_.printing()) {
            return false;
        }
        blank(0);
        blank(1);
        centred(2, title_);
        for (int s = 3; s <= 6; ++s) {
            blank(s);
        }
        counter_ = 7;
        slot_ = 7;
        pageHoldsLines_ = false;
        return true;
    }

    // The last page's number goes where it would stand on a full page.
    void lastFooter() {
        fillPage();
        footer();
    }

    // Ends a page before it is full, its number where it would stand on a full page.
    bool breakPage() {
        fillPage();
        return nextPage();
    }

private:
    void fillPage() {
        while (counter_ <= pageBreakAfter_) {
            ++counter_;
            ++slot_;
        }
    }

    void blank(int slot) { printer_.textOut(leftMargin_, slot * lineHeight_, QStringLiteral(" ")); }

    // Centred on the page less its left margin, as the body's left margin has no twin on the
    // right.
    void centred(int slot, const QString& text) {
        const int x = (printer_.pageWidth() - printer_.textWidth(text) - leftMargin_) / 2;
        printer_.textOut(x, slot * lineHeight_, text);
    }

    void footer() {
        if (!showPageNumbers_) {
            return;
        }
        blank(slot_);
        blank(slot_ + 1);
        centred(slot_ + 2, QStringLiteral("Page ") + QString::number(printer_.pageNumber()));
    }

    platform::PrinterLayer& printer_;
    const QString& title_;
    const bool showPageNumbers_;
    const QFont& baseFont_;
    const int baseSize_;
    const int lineHeight_;
    const int leftMargin_;
    const int pageBreakAfter_;
    int columns_[3] = {};
    int counter_ = 0;
    int slot_ = 0;
    bool pageHoldsLines_ = false;
};

} // namespace

namespace {

void printLinesShowing(PrintProgressDialog* progress, const QString& title,
                       const std::vector<PrintedLine>& lines, bool showPageNumbers,
                       float lineSpacing, const QFont& baseFont) {
    platform::PrinterLayer& printer = platform::printer();
    if (printer.printing()) {
        throw platform::PrinterError("A print job is already in progress.");
    }
    PrintSession session(printer, progress);
    printer.beginDoc();
    session.jobBegun();
    printer.setTitle(title);
    printer.setFont(baseFont);
    PageWriter page(printer, title, showPageNumbers, lineSpacing, baseFont);
    session.show(QStringLiteral("Printing page 1..."));

    page.firstHeader();
    for (const PrintedLine& line : lines) {
        if (line.newPage && page.pageHoldsLines()) {
            if (!page.breakPage()) {
                return;
            }
            session.show(QStringLiteral("Printing page %1+...").arg(printer.pageNumber()));
        }
        page.line(line);
        if (page.pageFull()) {
            if (!page.nextPage()) {
                return; // cancelled from the progress window while the page was handed on
            }
            session.show(QStringLiteral("Printing page %1+...").arg(printer.pageNumber()));
        }
    }
    page.lastFooter();
    printer.endDoc();
    session.jobEnded();
}

} // namespace

void printReportLines(PrintProgressDialog& progress, const QString& title,
                      const std::vector<PrintedLine>& lines, bool showPageNumbers,
                      float lineSpacing, const QFont& baseFont) {
    printLinesShowing(&progress, title, lines, showPageNumbers, lineSpacing, baseFont);
}

void printReportLines(const QString& title, const std::vector<PrintedLine>& lines,
                      bool showPageNumbers, float lineSpacing, const QFont& baseFont) {
    printLinesShowing(nullptr, title, lines, showPageNumbers, lineSpacing, baseFont);
}
