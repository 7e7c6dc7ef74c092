#pragma once

#include "platform/qt/PrinterLayer.h"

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
    QPrinter& Device() { return printer_; }

    void BeginDoc() override;
    void SetTitle(const QString& title) override { title_ = title; }
    QString Title() const override { return title_; }
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() const override { return printing_; }
    int PageNumber() const override { return pageNumber_; }

    int PageWidth() const override;
    int PageHeight() const override;

    void SetFont(const QFont& font) override { font_ = font; }
    int FontSize() const override;
    void SetFontSize(int points) override;
    bool Bold() const override { return font_.bold(); }
    void SetBold(bool on) override { font_.setBold(on); }
    bool Italic() const override { return font_.italic(); }
    void SetItalic(bool on) override { font_.setItalic(on); }
    bool Underline() const override { return font_.underline(); }
    void SetUnderline(bool on) override { font_.setUnderline(on); }

    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;
    void TextOut(int x, int y, const QString& text) override;

private:
    struct Text {
        QFont font;
        QPoint baseline;
        QString text;
    };
    using Page = std::vector<Text>;

    void CheckTarget() const;
    void Render();
    void RenderTo(const QString& outputFileName);
    void Discard();

    QPrinter printer_{QPrinter::HighResolution};
    QString title_;
    QFont font_;
    bool printing_ = false;
    int pageNumber_ = 0;
    std::vector<Page> pages_;
};

// The process-wide system printer; it lives until the application object is destroyed.
QtPrinterLayer& SystemPrinterLayer();

} // namespace platform
