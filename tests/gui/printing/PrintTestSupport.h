// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingPrinter.h"
#include "gui/printing/MarkupPrinter.h"
#include "gui/printing/PrintProgressDialog.h"

#include <QFont>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Shared pieces for tests that print: makers of fonts and lines, and a fixture that sends a report
// through printReportLines() to a RecordingPrinter. A test calls print() first, then uses the
// query methods to pick recorded drawings by text or page, in the order they were drawn. PrintTo
// makes a drawing readable in failure messages.
inline QFont testFont(int points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

inline PrintedLine plainLine(std::string text) {
    PrintedLine line;
    line.text = std::move(text);
    return line;
}

// "L1" to "Ln".
inline std::vector<PrintedLine> numberedLines(int n) {
    std::vector<PrintedLine> lines;
    for (int i = 1; i <= n; ++i) {
        lines.push_back(plainLine("L" + std::to_string(i)));
    }
    return lines;
}

// Prints on a recording printer installed for the test, with a progress window of its own.
class RecordedPrintTest : public ::testing::Test {
protected:
    RecordingPrinter printer;
    // Must come after printer: members are destroyed in reverse order, so the previous printer is
    // back before the recorder goes away.
    ScopedPrinter installed{&printer};
    PrintProgressDialog progress;

    void print(const std::vector<PrintedLine>& lines, const QFont& font = testFont(10),
               bool showPageNumbers = true, float lineSpacing = 1.0f) {
        printReportLines(progress, QStringLiteral("Report"), lines, showPageNumbers, lineSpacing,
                         font);
    }

    // Every drawing of text, in order.
    std::vector<DrawnText> drawn(const QString& text) const {
        std::vector<DrawnText> found;
        for (const DrawnText& d : printer.drawn) {
            if (d.text == text) {
                found.push_back(d);
            }
        }
        return found;
    }

    // The one drawing of text; fails the test when there is not exactly one.
    DrawnText only(const QString& text) const {
        const std::vector<DrawnText> found = drawn(text);
        // Not an ASSERT, because those return without a value. With no match the test is marked
        // failed and goes on with an empty drawing on page 0.
        EXPECT_EQ(found.size(), 1u) << text.toStdString();
        return found.empty() ? DrawnText{} : found.front();
    }

    std::vector<DrawnText> onPage(int page) const {
        std::vector<DrawnText> found;
        for (const DrawnText& d : printer.drawn) {
            if (d.page == page) {
                found.push_back(d);
            }
        }
        return found;
    }

    // Takes the page of the last drawing, so a final page with nothing drawn on it is not counted.
    int pages() const { return printer.drawn.empty() ? 0 : printer.drawn.back().page; }
};

inline void PrintTo(const DrawnText& d, std::ostream* os) {
    *os << "{page " << d.page << ", " << d.x << ", " << d.y << ", \"" << d.text.toStdString()
        << "\", " << d.size << (d.bold ? " bold" : "") << (d.italic ? " italic" : "")
        << (d.underline ? " underline" : "") << "}";
}
