#pragma once

#include "platform/qt/PrinterLayer.h"

#include <QCoreApplication>

#include <functional>
#include <string>
#include <vector>

// A printer layer that keeps what is drawn. Its metrics are simple enough to work out by
// hand: a text is (characters x points) wide and (2 x points + 1) high, so a 10-point font
// gives a line height of 20 and, on the default 1000 x 1200 page, 60 lines per page and a
// left margin of 50.
struct DrawnText {
    int page = 0;
    int x = 0;
    int y = 0;
    QString text;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const DrawnText&) const = default;
};

class RecordingPrinter : public platform::PrinterLayer {
public:
    int pageWidth = 1000;
    int pageHeight = 1200;
    bool printing = false;
    int page = 0;
    QString title;
    QFont font;
    std::vector<DrawnText> drawn;
    std::vector<std::string> calls; // "BeginDoc", "NewPage", "EndDoc", "Abort"
    // Runs as a page is handed on, before pending events run; may throw to pose as a failing
    // printer.
    std::function<void()> onNewPage;
    std::function<void()> onEndDoc;
    bool failBeginDoc = false;

    void BeginDoc() override {
        calls.push_back("BeginDoc");
        if (failBeginDoc) {
            throw platform::PrinterError("no printer here");
        }
        if (printing) {
            throw platform::PrinterError("A print job is already in progress.");
        }
        printing = true;
        page = 1;
    }
    void SetTitle(const QString& t) override { title = t; }
    QString Title() const override { return title; }
    void NewPage() override {
        calls.push_back("NewPage");
        if (onNewPage) {
            onNewPage();
        }
        QCoreApplication::processEvents();
        if (printing) {
            ++page;
        }
    }
    void EndDoc() override {
        calls.push_back("EndDoc");
        if (onEndDoc) {
            onEndDoc();
        }
        QCoreApplication::processEvents();
        printing = false;
    }
    void Abort() override {
        calls.push_back("Abort");
        printing = false;
    }
    bool Printing() const override { return printing; }
    int PageNumber() const override { return page; }
    int PageWidth() const override { return pageWidth; }
    int PageHeight() const override { return pageHeight; }

    void SetFont(const QFont& f) override { font = f; }
    int FontSize() const override { return font.pointSize(); }
    void SetFontSize(int points) override { font.setPointSize(points); }
    bool Bold() const override { return font.bold(); }
    void SetBold(bool on) override { font.setBold(on); }
    bool Italic() const override { return font.italic(); }
    void SetItalic(bool on) override { font.setItalic(on); }
    bool Underline() const override { return font.underline(); }
    void SetUnderline(bool on) override { font.setUnderline(on); }

    int TextWidth(const QString& text) const override {
        return static_cast<int>(text.size()) * font.pointSize();
    }
    int TextHeight(const QString&) const override { return 2 * font.pointSize() + 1; }
    void TextOut(int x, int y, const QString& text) override {
        if (!printing) {
            throw platform::PrinterError("No print job is in progress.");
        }
        drawn.push_back(DrawnText{page, x, y, text, font.pointSize(), font.bold(), font.italic(),
                                  font.underline()});
    }
};

// Installs a printer for the duration of a test.
class ScopedPrinter {
public:
    explicit ScopedPrinter(platform::PrinterLayer* layer)
        : previous_(platform::SetPrinter(layer)) {}
    ~ScopedPrinter() { platform::SetPrinter(previous_); }
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

private:
    platform::PrinterLayer* previous_;
};
