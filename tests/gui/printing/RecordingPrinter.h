// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/PrinterLayer.h"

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
    int paperWidth = 1000;
    int paperHeight = 1200;
    bool jobRunning = false;
    int page = 0;
    QString jobTitle;
    QFont font;
    std::vector<DrawnText> drawn;
    std::vector<std::string> calls; // "BeginDoc", "NewPage", "EndDoc", "Abort"
    // Runs as a page is handed on, before pending events run; may throw to pose as a failing
    // printer.
    std::function<void()> onNewPage;
    std::function<void()> onEndDoc;
    bool failBeginDoc = false;

    void beginDoc() override {
        calls.push_back("BeginDoc");
        if (failBeginDoc) {
            throw platform::PrinterError("no printer here");
        }
        if (jobRunning) {
            throw platform::PrinterError("A print job is already in progress.");
        }
        jobRunning = true;
        page = 1;
    }
    void setTitle(const QString& t) override { jobTitle = t; }
    QString title() const override { return jobTitle; }
    void newPage() override {
        calls.push_back("NewPage");
        if (onNewPage) {
            onNewPage();
        }
        QCoreApplication::processEvents();
        if (jobRunning) {
            ++page;
        }
    }
    void endDoc() override {
        calls.push_back("EndDoc");
        if (onEndDoc) {
            onEndDoc();
        }
        QCoreApplication::processEvents();
        jobRunning = false;
    }
    void abort() override {
        calls.push_back("Abort");
        jobRunning = false;
    }
    bool printing() const override { return jobRunning; }
    int pageNumber() const override { return page; }
    int pageWidth() const override { return paperWidth; }
    int pageHeight() const override { return paperHeight; }

    void setFont(const QFont& f) override { font = f; }
    int fontSize() const override { return font.pointSize(); }
    void setFontSize(int points) override { font.setPointSize(points); }
    bool bold() const override { return font.bold(); }
    void setBold(bool on) override { font.setBold(on); }
    bool italic() const override { return font.italic(); }
    void setItalic(bool on) override { font.setItalic(on); }
    bool underline() const override { return font.underline(); }
    void setUnderline(bool on) override { font.setUnderline(on); }

    int textWidth(const QString& text) const override {
        return static_cast<int>(text.size()) * font.pointSize();
    }
    int textHeight(const QString&) const override { return 2 * font.pointSize() + 1; }
    void textOut(int x, int y, const QString& text) override {
        if (!jobRunning) {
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
        : previous_(platform::setPrinter(layer)) {}
    ~ScopedPrinter() { platform::setPrinter(previous_); }
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

private:
    platform::PrinterLayer* previous_;
};
