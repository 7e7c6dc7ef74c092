// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/QtPrinterLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {
namespace {

// Records a print job in memory and draws it on the QPrinter at the end. beginDoc() checks the
// target and opens page 1, textOut() adds to the last page, and endDoc() has render() replay the
// pages through renderTo(). Most steps depend on printing_, which an abort() can clear while
// newPage() or endDoc() processes events. When the output is a file, render() sends it to a
// temporary name first and then renames it.
const char* const NoPrinterMessage = "There is no printer to print to. Choose a printer, or "
                                     "printing to a PDF file, in the print dialog.";

QString quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Sets the QPrinter's output file for the duration of one rendering.
class OutputFileOverride {
public:
    OutputFileOverride(QPrinter& printer, const QString& temporaryName)
        : printer_(printer), original_(printer.outputFileName()) {
        printer_.setOutputFileName(temporaryName);
    }
    // This runs during an exception too, so a failed rendering does not leave the printer set to
    // the temporary name.
    ~OutputFileOverride() { printer_.setOutputFileName(original_); }
    OutputFileOverride(const OutputFileOverride&) = delete;
    OutputFileOverride& operator=(const OutputFileOverride&) = delete;

private:
    QPrinter& printer_;
    QString original_;
};

} // namespace

QtPrinterLayer::QtPrinterLayer() = default;
QtPrinterLayer::~QtPrinterLayer() = default;

void QtPrinterLayer::beginDoc() {
    if (printing_) {
        throw PrinterError("A print job is already in progress.");
    }
    // The check comes before any member changes, so a refused job leaves the layer idle.
    checkTarget();
    pages_.assign(1, Page{});
    pageNumber_ = 1;
    printing_ = true;
}

void QtPrinterLayer::newPage() {
    if (!printing_) {
        throw PrinterError("No print job is in progress.");
    }
    // The moment a page is handed on is the moment the user's Cancel gets through.
    QCoreApplication::processEvents();
    // An abort() during the events has emptied pages_; adding a page now would bring back part of
    // a job that is over.
    if (!printing_) {
        return;
    }
    pages_.emplace_back();
    ++pageNumber_;
}

void QtPrinterLayer::endDoc() {
    if (!printing_) {
        throw PrinterError("No print job is in progress.");
    }
    QCoreApplication::processEvents();
    if (!printing_) {
        return;
    }
    // The destructor clears the job on a normal return and on an exception from render() alike.
    // Without it a failed job would stay in progress and the next beginDoc() would be refused.
    struct DiscardAtExit {
        QtPrinterLayer& layer;
        ~DiscardAtExit() { layer.discard(); }
    } discard{*this};
    render();
}

void QtPrinterLayer::abort() {
    discard();
}

// Only the pages and the flag are reset: title_ and pageNumber_ keep their last values until
// setTitle() and beginDoc() replace them.
void QtPrinterLayer::discard() {
    pages_.clear();
    printing_ = false;
}

int QtPrinterLayer::pageWidth() const {
    return printer_.width();
}

int QtPrinterLayer::pageHeight() const {
    return printer_.height();
}

int QtPrinterLayer::fontSize() const {
    if (font_.pointSize() > 0) {
        return font_.pointSize();
    }
    // A font sized in pixels has no point size, so it is worked out from the resolution: 100
    // pixels at 600 dpi give 100 * 72 / 600 = 12 points. The lower bound of 1 avoids a division by
    // zero.
    const int dpi = std::max(1, printer_.resolution());
    return static_cast<int>(std::lround(font_.pixelSize() * 72.0 / dpi));
}

void QtPrinterLayer::setFontSize(int points) {
    font_.setPointSize(std::max(1, points));
}

int QtPrinterLayer::textWidth(const QString& text) const {
    return QFontMetrics(font_, &printer_).horizontalAdvance(text);
}

// The height is that of one line in the current font, whatever the text holds.
int QtPrinterLayer::textHeight(const QString&) const {
    return QFontMetrics(font_, &printer_).height();
}

void QtPrinterLayer::textOut(int x, int y, const QString& text) {
    if (!printing_) {
        throw PrinterError("No print job is in progress.");
    }
    // QPainter draws from the baseline while callers give the top edge: with y = 100 and an ascent
    // of 80 the baseline is 180. The font is stored with the text, so later font changes do not
    // alter what is already on the page.
    const int ascent = QFontMetrics(font_, &printer_).ascent();
    pages_.back().push_back(Text{font_, QPoint(x, y + ascent), text});
}

void QtPrinterLayer::checkTarget() const {
    // A native printer needs a name and a valid device; the checks further down concern output to
    // a file. Problems found here reach the user before any page is composed.
    if (printer_.outputFormat() == QPrinter::NativeFormat) {
        if (printer_.printerName().isEmpty() || !printer_.isValid()) {
            throw PrinterError(NoPrinterMessage);
        }
        return;
    }
    const QString name = printer_.outputFileName();
    if (name.isEmpty()) {
        throw PrinterError(NoPrinterMessage);
    }
    const QFileInfo file(name);
    if (file.isDir()) {
        throw PrinterError(QStringLiteral("Cannot write %1: it is a folder.").arg(quoted(name)));
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir()) {
        throw PrinterError(
            QStringLiteral("Cannot write %1: its folder does not exist.").arg(quoted(name)));
    }
    if (!folder.isWritable()) {
        throw PrinterError(
            QStringLiteral("Cannot write %1: its folder is not writable.").arg(quoted(name)));
    }
}

void QtPrinterLayer::render() {
    printer_.setDocName(title_);
    if (printer_.outputFormat() == QPrinter::NativeFormat) {
        renderTo(QString());
        return;
    }
    QFileInfo target(printer_.outputFileName());
    // Renaming onto a symbolic link would replace the link itself, so the file it points to
    // becomes the target.
    if (target.isSymLink()) {
        target = QFileInfo(target.symLinkTarget());
    }
    // The document is written beside its final name and renamed into place, so a failure
    // leaves any earlier file of that name as it was.
    QTemporaryFile partial(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.pdf").arg(target.fileName())));
    if (!partial.open()) {
        throw PrinterError(QStringLiteral("Cannot write %1: %2")
                               .arg(quoted(target.filePath()), partial.errorString()));
    }
    // Asking for the name gives the file one now; closing an unnamed one would lose it.
    const QString partialName = partial.fileName();
    // QTemporaryFile creates its file for the owner alone. The finished document takes over the
    // permissions of the file it replaces, or for a new file becomes readable by group and others
    // as well.
    partial.setPermissions(target.isFile() ? QFile::permissions(target.filePath())
                                           : QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadGroup | QFile::ReadOther);
    partial.close();
    {
        // The inner scope gives the printer its own file name back before the rename, whether or
        // not the rename succeeds.
        OutputFileOverride writeToPartial(printer_, partialName);
        renderTo(target.filePath());
    }
    std::error_code error;
    // This replaces an existing target, which QFile::rename() would refuse to do. If it fails, the
    // destructor of partial removes the unfinished file.
    std::filesystem::rename(fsPath(partialName), fsPath(target.filePath()), error);
    if (error) {
        throw PrinterError(
            QStringLiteral("Cannot write %1: %2")
                .arg(quoted(target.filePath()), QString::fromStdString(error.message())));
    }
}

void QtPrinterLayer::renderTo(const QString& fileName) {
    // An empty fileName stands for a native printer; the name serves only the error messages, as
    // the output file is already set on printer_.
    const QString failure =
        fileName.isEmpty()
            ? QStringLiteral("Cannot print on %1: ").arg(quoted(printer_.printerName()))
            : QStringLiteral("Cannot write %1: ").arg(quoted(fileName));
    QPainter painter;
    if (!painter.begin(&printer_)) {
        throw PrinterError(failure + QStringLiteral("the printer refused the job."));
    }
    // Where the printer cannot make copies itself (a PDF file), the copies asked for in the
    // print dialog are printed one after the other.
    const int copies = printer_.supportsMultipleCopies() ? 1 : std::max(1, printer_.copyCount());
    const bool collate = printer_.collateCopies();
    const std::size_t sheets = pages_.size() * static_cast<std::size_t>(copies);
    for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
        // begin() has already opened the first sheet, so a new page is asked for only from the
        // second one on.
        if (sheet > 0 && !printer_.newPage()) {
            painter.end();
            throw PrinterError(failure + QStringLiteral("the printer refused a new page."));
        }
        // With 3 pages and 2 copies there are 6 sheets: collated they show pages 0, 1, 2, 0, 1, 2,
        // otherwise 0, 0, 1, 1, 2, 2.
        const std::size_t page =
            collate ? sheet % pages_.size() : sheet / static_cast<std::size_t>(copies);
        for (const Text& text : pages_[page]) {
            painter.setFont(text.font);
            painter.drawText(text.baseline, text.text);
        }
    }
    // Some output errors show only when the document is closed, so both the result of end() and
    // the printer's state count.
    if (!painter.end() || printer_.printerState() == QPrinter::Error) {
        throw PrinterError(failure + QStringLiteral("the document could not be finished."));
    }
}

QtPrinterLayer& systemPrinterLayer() {
    static std::unique_ptr<QtPrinterLayer> layer;
    // The layer is built at first use because a QPrinter needs the application object to exist.
    if (!layer) {
        layer = std::make_unique<QtPrinterLayer>();
        // The QPrinter depends on the application's print support, so it goes with it.
        qAddPostRoutine([] { layer.reset(); });
    }
    return *layer;
}

} // namespace platform
