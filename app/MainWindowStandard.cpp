// SPDX-License-Identifier: GPL-3.0-or-later
// The standard measurement of the selected document: measured on a worker, so that the classic
// figures show as soon as they are ready, and shown on the "Readability Formulas" tab and, when
// chosen, as the word list.
#include "app/MainWindow.h"

#include "gui/ErrorHandler.h"
#include "report/FormulaTexts.h"

#include <QFutureWatcher>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A bold heading, then its lines.
void addSection(QTextCursor& cursor, const QString& heading,
                const std::vector<std::string>& lines) {
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    if (!cursor.atStart()) {
        cursor.insertBlock();
        cursor.insertBlock();
    }
    cursor.insertText(heading, bold);
    for (const std::string& line : lines) {
        cursor.insertBlock();
        cursor.insertText(fromUtf8(line), plain);
    }
}

} // namespace

void MainWindow::startStandardMeasurement() {
    const std::uint64_t scan = scans_;
    pendingStandard_ = scan;
    formulasText->setPlainText(QStringLiteral("Measuring\u2026"));
    // The watcher belongs to the window: closing the window ends the wait, and the worker's
    // result, made from a copy of the text, goes nowhere.
    auto* watcher = new QFutureWatcher<ShownStandardFigures>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, scan] {
        watcher->deleteLater();
        runReportingErrors([&] { standardMeasured(scan, watcher->result()); });
    });
    watcher->setFuture(
        QtConcurrent::run([text = measurement_.blockText, wordCounts = !measurement_.fileTooLarge] {
            return measureShownStandardFigures(text, wordCounts);
        }));
}

void MainWindow::standardMeasured(std::uint64_t scan, const ShownStandardFigures& figures) {
    if (scan != scans_ || destroyed_) {
        return; // another document was selected meanwhile: its own measurement is on the way
    }
    pendingStandard_ = 0;
    if (!figures.error.empty()) {
        formulasText->clear();
        throw std::runtime_error(figures.error);
    }
    standard_ = figures;
    showFormulas();
    if (showsStandardWords()) {
        showWordList();
    }
}

void MainWindow::showFormulas() {
    formulasText->clear();
    if (!standard_) {
        return;
    }
    QTextCursor cursor(formulasText->document());
    addSection(cursor, QStringLiteral("Standard Counts"),
               standardCountLines(standard_->measurement.counts));
    addSection(cursor, QStringLiteral("Formulas"), formulaLines(standard_->measurement.scores));
    cursor.setPosition(0);
    formulasText->setTextCursor(cursor);
}
