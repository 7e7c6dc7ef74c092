// SPDX-License-Identifier: GPL-3.0-or-later
// The standard measurement of the selected document: measured on a worker, so that the classic
// figures show as soon as they are ready, and shown on the "Formulas" tab and, when
// chosen, as the word list.
#include "app/MainWindow.h"

#include "app/WorkerJob.h"
#include "formats/PlainTextBlocks.h"
#include "gui/ErrorHandler.h"
#include "gui/SentencesView.h"
#include "report/FormulaTexts.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <exception>
#include <stdexcept>
#include <utility>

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

void MainWindow::startStandardMeasurement(std::string blockText) {
    const std::uint64_t scan = scans_;
    pendingStandard_ = scan;
    formulasText->setPlainText(QStringLiteral("Measuring\u2026"));
    sentencesView->showMeasuring();
    // The window never reads the blocks' text itself: it goes to the worker whole, or, for a
    // plain text, the worker makes it from the text shown, which it shares with the window.
    const bool fromText = blocksFollowFromText(documentPath_);
    runOnWorker<ShownStandardFigures>(
        this,
        [measure = standardMeasure_, blockText = std::move(blockText),
         text = fromText ? std::shared_ptr<const std::string>(measurement_, &measurement_->text)
                         : nullptr,
         wordCounts = !measurement_->fileTooLarge, stop = measureStop_.get_token()] {
            if (!text) {
                return measure(blockText, wordCounts, stop);
            }
            try {
                return measure(plainTextBlocksJoined(*text), wordCounts, stop);
            } catch (const std::exception& failure) {
                ShownStandardFigures failed;
                failed.error = failure.what();
                return failed;
            }
        },
        [this, scan](ShownStandardFigures figures) {
            runReportingErrors([&] { standardMeasured(scan, std::move(figures)); });
        });
}

void MainWindow::standardMeasured(std::uint64_t scan, ShownStandardFigures figures) {
    if (scan != scans_ || destroyed_) {
        return; // another document was selected meanwhile: its own measurement is on the way
    }
    pendingStandard_ = 0;
    const std::optional<KeptView> view = std::exchange(keptView_, std::nullopt);
    if (!figures.error.empty()) {
        formulasText->clear();
        sentencesView->clear();
        throw std::runtime_error(figures.error);
    }
    standard_ = std::move(figures);
    showFormulas();
    showSentences();
    if (showsStandardWords()) {
        showWordList();
    }
    if (view) {
        restoreView(*view); // the standard word list and the formulas are whole only now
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
    addSection(
        cursor, QStringLiteral("Formulas"),
        formulaLines(standard_->measurement.scores, standard_->measurement.counts.sentences));
    cursor.setPosition(0);
    formulasText->setTextCursor(cursor);
}
