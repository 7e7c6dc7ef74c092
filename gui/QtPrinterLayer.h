// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/PrinterLayer.h"

#include <QPoint>
#include <QPrinter>

#include <vector>

namespace platform {

// The printer layer over QPrinter. The pages of a job are kept as a list of texts and reach
// the QPrinter only when the job ends: a cancelled job then leaves nothing behind, neither a
// partly printed document in the queue nor a partial PDF file. A PDF file is written beside
// its final name and renamed into place when complete.
class QtPrinterLayer final : public PrinterLayer {
public:
    QtPrinterLayer();
    ~QtPrinterLayer() override;
    QtPrinterLayer(const QtPrinterLayer&) = delete;
    QtPrinterLayer& operator=(const QtPrinterLayer&) = delete;

    // The printer, its settings and its output file, as the print dialog chose them.
    QPrinter& device() { return printer_; }

    void beginDoc() override;
    void setTitle(const QString& title) override { title_ = title; }
    QString title() const override { return title_; }
    void newPage() override;
    void endDoc() override;
    void abort() override;
    bool printing() const override { return printing_; }
    int pageNumber() const override { return pageNumber_; }

    int pageWidth() const override;
    int pageHeight() const override;

    void setFont(const QFont& font) override { font_ = font; }
    int fontSize() const override;
    void setFontSize(int points) override;
    bool bold() const override { return font_.bold(); }
    void setBold(bool on) override { font_.setBold(on); }
    bool italic() const override { return font_.italic(); }
    void setItalic(bool on) override { font_.setItalic(on); }
    bool underline() const override { return font_.underline(); }
    void setUnderline(bool on) override { font_.setUnderline(on); }

    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void textOut(int x, int y, const QString& text) override;

private:
    struct Text {
        QFont font;
        QPoint baseline;
        QString text;
    };
    using Page = std::vector<Text>;

    void checkTarget() const;
    void render();
    void renderTo(const QString& outputFileName);
    void discard();

    QPrinter printer_{QPrinter::HighResolution};
    QString title_;
    QFont font_;
    bool printing_ = false;
    int pageNumber_ = 0;
    std::vector<Page> pages_;
};

// The process-wide system printer; it lives until the application object is destroyed.
QtPrinterLayer& systemPrinterLayer();

} // namespace platform
