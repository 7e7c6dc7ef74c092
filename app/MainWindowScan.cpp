// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning the selected document and showing its figures and word lists.
#include "app/MainWindow.h"

#include "analysis/MeasurementCancelled.h"
#include "app/DocumentWatch.h"
#include "app/WorkerJob.h"
#include "app/WorkingCopyWriter.h"
#include "gui/ErrorHandler.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"
#include "gui/SentencesView.h"
#include "report/LabelTexts.h"
#include "report/WordListText.h"
#include "system/Encoding.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <cerrno>
#include <exception>
#include <stdexcept>

namespace {

// A label shows its lines joined by CR LF, which QLabel shows as one line break each.
QString labelText(const std::vector<std::string>& lines) {
    return QString::fromStdString(joinLines(lines, "\r\n"));
}

const QString TooLarge = QStringLiteral("(file too large)");

} // namespace

void MainWindow::setLinks(bool visible, bool enabled) {
    for (LinkLabel* link : {printReportLink, printerFontLink, viewOccurrencesLink}) {
        link->setVisible(visible);
        link->setEnabled(enabled);
    }
}

const std::vector<WordCount>& MainWindow::shownWords() const {
    static const WordLists notYetMeasured;
    const WordLists& lists = showsStandardWords() ? (standard_ ? standard_->words : notYetMeasured)
                                                  : measurement_->wordLists;
    return sortAtoZ->isChecked() ? lists.aToZ : lists.byFrequency;
}

void MainWindow::showWordList() {
    wordList->clear();
    if (measurement_->fileTooLarge) {
        wordList->addItem(TooLarge);
    } else {
        // Added at once: one insertion of thousands of rows, where the view would lay itself out
        // again after each row added alone.
        const std::vector<WordCount>& words = shownWords();
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(words.size()));
        for (const WordCount& entry : words) {
            lines.append(QString::fromStdString(wordListLine(entry)));
        }
        wordList->addItems(lines);
    }
    wordList->setAccessibleName(
        showsStandardWords() ? QStringLiteral("Every word, as the standard measurement counts it")
                             : QStringLiteral("Words used twice or more"));
    // Once there is a document, the occurrences are there to view for any word listed.
    viewOccurrencesLink->setEnabled(hasWordList());
}

// What the worker hands back: the measurement, or why there is none.
struct MainWindow::ScanOutcome {
    DocumentMeasurement measurement;
    std::string error;
    bool cancelled = false;
};

void MainWindow::scanSelectedDocument() {
    startMeasuring(fileList->fileName(), false);
}

void MainWindow::startMeasuring(const std::string& path, bool keepView) {
    // Whatever is measured before is of no more use, the standard measurement included.
    measureStop_.request_stop();
    measureStop_ = {};
    const std::uint64_t scan = ++scans_;
    pendingScan_ = scan;
    pendingStandard_ = 0;
    // A plain text's blocks are made from its text on the standard measurement's worker, so
    // that they do not hold back the classic figures.
    MeasureOptions options{.lineBreaksEndSentences = settings_.lineBreaksEndSentences,
                           .blocks = !blocksFollowFromText(path),
                           .stop = measureStop_.get_token()};
    runOnWorker<ScanOutcome>(
        this,
        [measure = documentMeasure_, path, options]() noexcept {
            ScanOutcome outcome;
            try {
                outcome.measurement = measure(path, options);
            } catch (const MeasurementCancelled&) {
                outcome.cancelled = true;
            } catch (const std::exception& failure) {
                outcome.error = failure.what();
            } catch (...) {
                outcome.error = "The document could not be measured.";
            }
            return outcome;
        },
        [this, scan, keepView](ScanOutcome outcome) {
            runReportingErrors([&] { documentMeasured(scan, keepView, outcome); });
        });
    // The worker reads while the window lets go of the document before, which takes a while
    // for a long one.
    watchedPath_ = path;
    documentWatch_->watch(path);
    if (!keepView) {
        // Nothing of the document before stays behind the cleared view.
        clearFigures();
        formulasText->setPlainText(QStringLiteral("Measuring\u2026"));
        pages->setCurrentWidget(documentTab);
        sortAtoZ->setChecked(true);
    }
    // Over this window only: the window stays usable, and a click elsewhere wins.
    setCursor(Qt::BusyCursor);
}

void MainWindow::documentMeasured(std::uint64_t scan, bool keepView, ScanOutcome& outcome) {
    if (scan != scans_ || destroyed_ || outcome.cancelled) {
        // Another selection came meanwhile (its own result is on the way), or the window closed
        // (the working copy is gone and must stay gone).
        return;
    }
    pendingScan_ = 0;
    unsetCursor();
    if (!outcome.error.empty()) {
        showDocumentError(outcome.error);
    }
    const std::optional<KeptView> view =
        keepView ? std::optional<KeptView>(currentView()) : std::nullopt;
    std::string blockText = std::move(outcome.measurement.blockText);
    measurement_ = std::make_shared<const DocumentMeasurement>(std::move(outcome.measurement));
    standard_.reset();
    documentPath_ = watchedPath_;
    statisticsLabel->setText(labelText(statsLines(measurement_->statistics)));
    readabilityLabel->setText(labelText(readabilityLines(measurement_->statistics)));
    documentNote->clear();
    if (measurement_->endedAtNul) {
        // The old rule stands, but the user learns that the rest of the file was not counted.
        documentNote->setText(
            QStringLiteral("Text ends at a NUL byte at offset %1.").arg(*measurement_->endedAtNul));
    }
    nameFigures();
    setLinks(true, !measurement_->fileTooLarge && !measurement_->wordLists.aToZ.empty());
    showWordList();
    // The figures are painted before the workers that follow them start: on a busy machine they
    // would take the processor the painting waits for.
    repaint();
    writeWorkingCopy();
    startStandardMeasurement(std::move(blockText));
    keptView_ = view;
    if (view) {
        restoreView(*view);
    }
}

bool MainWindow::writingWorkingCopy() const {
    return workingCopyWriter_->busy();
}

void MainWindow::writeWorkingCopy() {
    if (workingCopyPath_.empty()) {
        return;
    }
    // Kept beside the program for others to read, in the 8-bit text readers of it expect (a
    // character that Windows-1252 lacks is a "?" there only); never read back here. A document
    // that gave nothing leaves it empty.
    const std::uint64_t scan = scans_;
    workingCopyWriter_->write(workingCopyPath_,
                              std::shared_ptr<const std::string>(measurement_, &measurement_->text),
                              [this, scan](const std::string& error) {
                                  if (error.empty() || scan != scans_ || destroyed_) {
                                      return; // written, or its figures are shown no more
                                  }
                                  // A working copy that cannot be written is the document's error,
                                  // as a document that cannot be read is: its figures go.
                                  runReportingErrors([&] { dropDocument(error); });
                              });
}

void MainWindow::clearFigures() {
    keptView_.reset();
    measurement_ = std::make_shared<const DocumentMeasurement>();
    standard_.reset();
    statisticsLabel->clear();
    readabilityLabel->clear();
    documentNote->clear();
    nameFigures();
    wordList->clear();
    sentencesView->clear();
    setLinks(true, false);
}

void MainWindow::showDocumentError(const std::string& error) {
    // As after a selection: nothing of the document before stays behind the error.
    clearFigures();
    formulasText->clear();
    throw std::runtime_error(error);
}

void MainWindow::dropDocument(const std::string& error) {
    measureStop_.request_stop();
    ++scans_;
    pendingScan_ = 0;
    pendingStandard_ = 0;
    unsetCursor();
    showDocumentError(error);
}

void MainWindow::measureChangedDocument() {
    if (watchedPath_.empty() || destroyed_) {
        return;
    }
    if (!platform::fileExists(watchedPath_)) {
        // Gone from the folder: said as for a file that cannot be read, once, and measured
        // again should it come back.
        dropDocument(platform::FileError::fromErrno("open", watchedPath_, ENOENT).what());
    } else {
        startMeasuring(watchedPath_, true);
    }
}

MainWindow::KeptView MainWindow::currentView() const {
    KeptView view{.tab = pages->currentWidget(),
                  .word = std::nullopt,
                  .wordListScroll = wordList->verticalScrollBar()->value(),
                  .formulasScroll = formulasText->verticalScrollBar()->value(),
                  .sentence = sentencesView->selectedSentence()};
    const std::vector<WordCount>& words = shownWords();
    const int row = wordList->currentRow();
    if (!measurement_->fileTooLarge && row >= 0 && static_cast<std::size_t>(row) < words.size()) {
        view.word = words[static_cast<std::size_t>(row)].word;
    }
    return view;
}

void MainWindow::restoreView(const KeptView& view) {
    pages->setCurrentWidget(view.tab);
    const std::vector<WordCount>& words = shownWords();
    for (std::size_t row = 0; view.word && !measurement_->fileTooLarge && row < words.size();
         ++row) {
        if (words[row].word == *view.word) {
            wordList->setCurrentRow(static_cast<int>(row));
            break;
        }
    }
    wordList->verticalScrollBar()->setValue(view.wordListScroll);
    formulasText->verticalScrollBar()->setValue(view.formulasScroll);
    if (view.sentence) {
        sentencesView->selectSentence(*view.sentence); // none once there are fewer sentences
    }
}

void MainWindow::changeSortOrder() {
    showWordList();
}

void MainWindow::changeWordListKind() {
    settings_.wordList =
        standardWords->isChecked() ? WordListKind::Standard : WordListKind::Classic;
    showWordList();
}

void MainWindow::toggleLineBreaksEndSentences() {
    // Only the next scan uses it; the figures on display stay those of the last scan.
    settings_.lineBreaksEndSentences = lineBreaksEndSentences->isChecked();
}
