// SPDX-License-Identifier: GPL-3.0-or-later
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
    virtual void beginDoc() = 0;
    // The job's name in the print queue.
    virtual void setTitle(const QString& title) = 0;
    virtual QString title() const = 0;
    // Finishes the page and starts the next. Pending events run here, so an Abort can come
    // from inside; afterwards printing() tells whether the job goes on.
    virtual void newPage() = 0;
    // Finishes the last page and hands the job on; pending events run first. Afterwards no
    // job is in progress.
    virtual void endDoc() = 0;
    // Discards the job in progress, if any.
    virtual void abort() = 0;
    virtual bool printing() const = 0;
    virtual int pageNumber() const = 0;

    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    // The canvas font. Point sizes are kept, so text is measured and drawn at the printer's
    // resolution.
    virtual void setFont(const QFont& font) = 0;
    virtual int fontSize() const = 0; // points
    virtual void setFontSize(int points) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool on) = 0;
    virtual bool italic() const = 0;
    virtual void setItalic(bool on) = 0;
    virtual bool underline() const = 0;
    virtual void setUnderline(bool on) = 0;

    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight(const QString& text) const = 0;
    // Draws text with its top-left corner at (x, y) in the canvas font; tabs are not
    // expanded. Raises PrinterError when no job is in progress.
    virtual void textOut(int x, int y, const QString& text) = 0;
};

// The printer the program prints on: the system printer (QtPrinterLayer) unless a test has
// installed another one.
PrinterLayer& printer();
// Installs layer as printer() (nullptr restores the system printer); returns the previous
// override, nullptr when there was none. The caller keeps ownership.
PrinterLayer* setPrinter(PrinterLayer* layer);

} // namespace platform
