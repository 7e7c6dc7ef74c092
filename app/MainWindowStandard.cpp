// SPDX-License-Identifier: GPL-3.0-or-later
// The standard measurement of the selected document: measured on a worker, so that the classic
// figures show as soon as they are ready, and shown on the "Readability Formulas" tab and, when
// chosen, as the word list.
#include "app/MainWindow.h"

#include "gui/ErrorHandler.h"
#include "report/FormulaTexts.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <stdexcept>
#include <thread>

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
    // result, made from a copy of the text, goes nowhere. The worker is a thread of its own that
    // nobody joins, not one of a pool that the program waits for when it quits: a new
    // selection or closing asks it to stop, and it ends on its own.
    auto* watcher = new QFutureWatcher<ShownStandardFigures>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, scan] {
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0) {
            runReportingErrors([&] { standardMeasured(scan, watcher->result()); });
        }
    });
    standardStop_ = {};
    QPromise<ShownStandardFigures> promise;
    watcher->setFuture(promise.future());
    promise.start();
    std::thread([promise = std::move(promise), measure = standardMeasure_,
                 text = measurement_.blockText, wordCounts = !measurement_.fileTooLarge,
                 stop = standardStop_.get_token()]() mutable {
        promise.addResult(measure(text, wordCounts, stop));
        promise.finish();
    }).detach();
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
