// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's click to figures: two generated English documents of 1,960,000 characters
// (CR LF lines) selected in turn, each selection timed until its classic figures are painted
// and until its standard figures show, and the longest time the window's event loop was kept from
// running meanwhile (what a user feels as a frozen window), and how long after the worker's
// standard measurement the Sentences tab shows its list (the bar is 100 ms). Run under a display or
// with QT_QPA_PLATFORM=offscreen. Options: --chars N (1960000), --runs N (10).
#include "BenchFolder.h"
#include "TextGenerator.h"

#include "app/MainWindow.h"
#include "gui/FileListBox.h"
#include "gui/SentencesView.h"
#include "system/TextFile.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, Clock::time_point end = Clock::now()) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Timing {
    double classic = 0;
    double measuring = 0; // of classic: reading and measuring on the worker
    double standard = 0;
    double longestBlock = 0;
    double sentences = 0; // from the worker's end of the standard measurement to the list shown
};

// How late a 5 ms timer's ticks come: the longest time the event loop was kept from running.
class LoopWatch {
public:
    LoopWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            longest_ = std::max(longest_, millisecondsSince(last_, now) - Tick);
            last_ = now;
        });
    }
    void start() {
        longest_ = 0;
        last_ = Clock::now();
        timer_.start(static_cast<int>(Tick));
    }
    double stop() {
        timer_.stop();
        return std::max(longest_, millisecondsSince(last_) - Tick);
    }

private:
    static constexpr double Tick = 5;
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

// When a label, empty from the selection on, first painted a text.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QLabel* label) : label_(label) { label->installEventFilter(this); }
    const std::optional<Clock::time_point>& filled() const { return filled_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && !filled_ && !label_->text().isEmpty()) {
            filled_ = Clock::now();
        }
        return false;
    }

private:
    QLabel* label_;
    std::optional<Clock::time_point> filled_;
};

// Selects row and runs the event loop until the window shows its figures.
Timing timeSelection(MainWindow& window, int row, const double& measuring,
                     const Clock::time_point& standardMeasured) {
    Timing timing;
    const PaintWatch painted(window.statisticsLabel);
    LoopWatch loop;
    loop.start();
    const Clock::time_point start = Clock::now();
    Clock::time_point handled = start;
    window.fileList->setCurrentRow(row);
    bool classicPainted = false;
    while (window.measuringDocument() || window.measuringStandard() || !classicPainted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        handled = Clock::now();
        if (!classicPainted && painted.filled()) {
            classicPainted = true;
            timing.classic = millisecondsSince(start, *painted.filled());
            // A selection shows the Document tab; the Sentences tab is shown when it fills.
            window.pages->setCurrentWidget(window.sentencesView);
        }
    }
    timing.standard = millisecondsSince(start, handled);
    window.sentencesView->repaint();
    timing.sentences = millisecondsSince(standardMeasured);
    timing.longestBlock = loop.stop();
    timing.measuring = measuring;
    if (window.statisticsLabel->text().isEmpty() || window.sentencesView->sentences().empty()) {
        std::fprintf(stderr, "no figures shown\n");
        std::exit(1);
    }
    return timing;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::size_t chars = 1'960'000;
    int runs = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const unsigned long value = std::strtoul(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--chars") == 0) {
            chars = value;
        } else if (std::strcmp(argv[i], "--runs") == 0) {
            runs = static_cast<int>(value);
        }
    }
    const BenchFolder folder;
    for (std::uint64_t seed : {1, 2}) {
        textgen::EnglishOptions options;
        options.seed = seed;
        platform::writeText(folder.file("essay-" + std::to_string(seed) + ".txt"),
                            textgen::englishText(chars, options));
    }
    MainWindow window(folder.path());
    window.fileList->setDirectory(folder.path());
    window.show();
    // The worker's own share of the classic figures, apart from what the window does with them.
    double measuring = 0;
    window.setDocumentMeasure([&measuring](const std::string& path, const MeasureOptions& options) {
        const Clock::time_point start = Clock::now();
        DocumentMeasurement measured = measureDocument(path, options);
        measuring = millisecondsSince(start);
        return measured;
    });
    Clock::time_point standardMeasured;
    window.setStandardMeasure(
        [&standardMeasured](const std::string& text, bool wordCounts, std::stop_token stop) {
            ShownStandardFigures figures = measureShownStandardFigures(text, wordCounts, stop);
            standardMeasured = Clock::now(); // handed to the window through the worker's result
            return figures;
        });
    std::vector<double> sentences;
    std::vector<double> classic;
    std::vector<double> standard;
    std::vector<double> blocks;
    std::vector<double> measured;
    timeSelection(window, 1, measuring, standardMeasured); // warms the collator and the caches
    for (int run = 0; run < runs; ++run) {
        const Timing timing = timeSelection(window, run % 2, measuring, standardMeasured);
        classic.push_back(timing.classic);
        measured.push_back(timing.measuring);
        standard.push_back(timing.standard);
        blocks.push_back(timing.longestBlock);
        sentences.push_back(timing.sentences);
        std::printf("run %2d: classic figures %6.1f ms (measuring %6.1f ms), standard figures "
                    "%6.1f ms, event loop kept waiting %6.1f ms at most, sentences shown "
                    "%6.1f ms after the standard measurement (%zu sentences)\n",
                    run + 1, timing.classic, timing.measuring, timing.standard, timing.longestBlock,
                    timing.sentences, window.sentencesView->sentences().size());
    }
    std::printf("median of %d (%zu characters): classic figures %.1f ms (measuring %.1f ms), "
                "standard figures %.1f ms, event loop kept waiting %.1f ms at most, sentences "
                "shown %.1f ms after the standard measurement\n",
                runs, chars, median(classic), median(measured), median(standard), median(blocks),
                median(sentences));
    window.close();
    return 0;
}
