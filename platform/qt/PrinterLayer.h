#pragma once

#include <QFont>
#include <QString>

#include <stdexcept>

namespace platform {

// Raised when the printer cannot do what was asked: no printer to print to, a second job while
// one runs, a page that cannot be written. The message is meant for the user.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit PrinterError(const QString& message);
};

// One print job at a time, drawn as text on pages. Coordinates and sizes are device units
// (printer dots) with (0, 0) at the top-left corner of the printable area.
class PrinterLayer {
public:
    virtual ~PrinterLayer() = default;

    // Starts a job: it is then in progress and on page 1. A job already in progress, or no
    // printer to print to, raises PrinterError.
    virtual void BeginDoc() = 0;
    // The job's name in the print queue.
    virtual void SetTitle(const QString& title) = 0;
    virtual QString Title() const = 0;
    // Finishes the page and starts the next. Pending events run here, so an Abort can come
    // from inside; afterwards Printing() tells whether the job goes on.
    virtual void NewPage() = 0;
    // Finishes the last page and hands the job on; pending events run first. Afterwards no
    // job is in progress.
    virtual void EndDoc() = 0;
    // Discards the job in progress, if any.
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    virtual int PageNumber() const = 0;

    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // The canvas font. Point sizes are kept, so text is measured and drawn at the printer's
    // resolution.
    virtual void SetFont(const QFont& font) = 0;
    virtual int FontSize() const = 0; // points
    virtual void SetFontSize(int points) = 0;
    virtual bool Bold() const = 0;
    virtual void SetBold(bool on) = 0;
    virtual bool Italic() const = 0;
    virtual void SetItalic(bool on) = 0;
    virtual bool Underline() const = 0;
    virtual void SetUnderline(bool on) = 0;

    virtual int TextWidth(const QString& text) const = 0;
    virtual int TextHeight(const QString& text) const = 0;
    // Draws text with its top-left corner at (x, y) in the canvas font; tabs are not
    // expanded. Raises PrinterError when no job is in progress.
    virtual void TextOut(int x, int y, const QString& text) = 0;
};

// The printer the program prints on: the system printer (QtPrinterLayer) unless a test has
// installed another one.
PrinterLayer& Printer();
// Installs layer as Printer() (nullptr restores the system printer); returns the previous
// override, nullptr when there was none. The caller keeps ownership.
PrinterLayer* SetPrinter(PrinterLayer* layer);

} // namespace platform
