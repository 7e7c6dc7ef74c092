// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare Documents" at scale: a folder of generated documents compared with every core
// against one worker, and how long the window's event loop is kept from running meanwhile.
// Run under a display or with QT_QPA_PLATFORM=offscreen. Options: --documents N (1000),
// --chars N (20000), --workers N (the machine's cores).
#include "BenchFolder.h"
#include "TextGenerator.h"

#include "analysis/ComparisonRun.h"
#include "app/CompareWindow.h"
#include "system/ProcessorCores.h"
#include "system/TextFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    std::size_t documents = 1000;
    std::size_t chars = 20000;
    unsigned workers = processorCores();
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const unsigned long value = std::strtoul(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--documents") == 0) {
            options.documents = value;
        } else if (std::strcmp(argv[i], "--chars") == 0) {
            options.chars = value;
        } else if (std::strcmp(argv[i], "--workers") == 0) {
            options.workers = static_cast<unsigned>(value);
        }
    }
    return options;
}

// Seconds until every document's row is in, with this many workers.
double timeRun(const std::vector<std::string>& paths, unsigned workers) {
    std::atomic<std::size_t> rows{0};
    const auto start = std::chrono::steady_clock::now();
    {
        ComparisonRun run(paths, true, workers,
                          [&](std::size_t, ComparisonRow) { rows.fetch_add(1); });
        run.wait();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (rows.load() != paths.size()) {
        std::fprintf(stderr, "only %zu of %zu rows\n", rows.load(), paths.size());
        std::exit(1);
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options options = parse(argc, argv);
    const BenchFolder folder;
    std::vector<std::string> names;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < options.documents; ++i) {
        textgen::EnglishOptions text;
        text.seed = 1000 + i;
        char name[32];
        std::snprintf(name, sizeof name, "essay-%04zu.txt", i);
        names.emplace_back(name);
        paths.push_back(folder.file(name));
        platform::writeText(paths.back(), textgen::englishText(options.chars, text),
                            platform::WriteMode::Scratch);
    }
    std::printf("%zu documents of %zu characters, %u workers\n", options.documents, options.chars,
                options.workers);

    timeRun(paths, options.workers); // the files into the page cache
    // The best of three: other work on the machine only ever adds time.
    double one = timeRun(paths, 1);
    double all = timeRun(paths, options.workers);
    for (int repeat = 0; repeat < 2; ++repeat) {
        one = std::min(one, timeRun(paths, 1));
        all = std::min(all, timeRun(paths, options.workers));
    }
    std::printf("1 worker:   %.3f s (%.3f ms of wall time per document)\n", one,
                1000 * one / static_cast<double>(paths.size()));
    std::printf("%u workers:  %.3f s (%.3f ms of wall time per document)\n", options.workers, all,
                1000 * all / static_cast<double>(paths.size()));
    std::printf("speed-up:   %.2fx\n", one / all);

    // The window itself: a 5 ms timer notes how late each tick comes while the rows fill in.
    CompareWindow window(folder.path(), names, true, options.workers);
    window.setAttribute(Qt::WA_DeleteOnClose, false); // it lives on this stack
    window.show();
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed();
    qint64 worst = 0;
    qint64 worstAt = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (now - last - 5 > worst) {
            worst = now - last - 5;
            worstAt = now;
        }
        last = now;
    });
    ticker.start(5);
    QElapsedTimer run;
    run.start();
    QObject::connect(&window, &CompareWindow::comparisonFinished, &app,
                     [] { QApplication::exit(0); });
    if (!window.finished()) {
        app.exec();
    }
    std::printf("window:     %.3f s to the complete table, event loop blocked %lld ms at most "
                "(ending %lld ms in)\n",
                static_cast<double>(run.elapsed()) / 1000, static_cast<long long>(worst),
                static_cast<long long>(worstAt));
    std::printf("%s: speed-up %.2fx (bar 1.7x), blocking %lld ms (bar 50 ms)\n",
                one / all >= 1.7 && worst < 50 ? "PASS" : "FAIL", one / all,
                static_cast<long long>(worst));
    return 0;
}
