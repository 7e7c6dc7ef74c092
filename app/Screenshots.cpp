// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows for the documentation: the main window with a sample document
// selected, its word-frequency, formulas and sentences tabs, the window maximised, both again in
// a dark theme, and the occurrences window of a word. Runs on a real display
// (scripts/screenshots starts one under Xvfb):
//   proselyn-screenshots SAMPLES_FOLDER OUTPUT_FOLDER
#include "app/AboutBox.h"
#include "app/CompareWindow.h"
#include "app/MainWindow.h"
#include "app/ProselynApplication.h"
#include "app/Startup.h"
#include "gui/FileListBox.h"
#include "gui/SentencesView.h"

#include "app/OccurrencesWindow.h"
#include "gui/ApplicationStyle.h"
#include "gui/DarkPalette.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace {

constexpr const char* SampleDocument = "garden-club-notes.txt";
constexpr const char* SampleWord = "year";

// Keeps the event loop turning for the whole time instead of sleeping, so that repaints, timers
// and layout changes happen before a picture is taken.
void settle(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Grabbing renders the widget itself, so the picture has no window-manager frame. A failed write
// is reported and returned, and the caller decides whether to go on.
bool save(QWidget* window, const QString& path) {
    if (!window->grab().save(path, "PNG")) {
        std::cerr << "proselyn-screenshots: cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

// The main window filling the screen's free area, as maximised, then back.
bool saveMaximised(QWidget* window, const QString& path) {
    const QRect designed = window->geometry();
    window->showMaximized();
    settle(300);
    if (window->geometry() == designed) { // no window manager to maximise it
        window->setGeometry(window->screen()->availableGeometry());
        settle(300);
    }
    const bool ok = save(window, path);
    // The maximised state is cleared before the old geometry is set, so that later pictures have
    // the designed size again.
    window->showNormal();
    window->setGeometry(designed);
    settle(300);
    return ok;
}

// Gives the first row whose text starts with prefix, case-sensitively, or -1 when there is none.
int rowOf(QListWidget* list, const QString& prefix) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(prefix)) {
            return row;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    ProselynApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: proselyn-screenshots SAMPLES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    initApplicationStyle();
    const QDir samples(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    // The window works on copies in a temporary folder, so the samples folder stays as it was.
    // Being declared before the window, the folder is removed only after the window is destroyed.
    QTemporaryDir folder;
    for (const QString& name : samples.entryList(QDir::Files)) {
        QFile::copy(samples.filePath(name), folder.filePath(name));
    }

    MainWindow window(QFile::encodeName(folder.path()).toStdString());
    window.show();
    settle(500);

    const int document = rowOf(window.fileList, QString::fromUtf8(SampleDocument));
    if (document < 0) {
        std::cerr << "proselyn-screenshots: no " << SampleDocument << " in " << argv[1] << '\n';
        return 1;
    }
    window.fileList->setCurrentRow(document);
    settle(200);
    bool ok = save(&window, output.filePath(QStringLiteral("main-window.png")));

    window.pages->setCurrentWidget(window.wordFrequencyTab);
    // The separator belongs to the prefix: "year - " matches a row such as "year - 12" but not
    // "years - 3".
    const int word = rowOf(window.wordList, QString::fromUtf8(SampleWord) + QStringLiteral(" - "));
    // A word that is not listed gives -1, which becomes row 0, so the picture then shows the first
    // word selected.
    window.wordList->setCurrentRow(std::max(word, 0));
    window.wordList->scrollToItem(window.wordList->currentItem(),
                                  QAbstractItemView::PositionAtCenter);
    settle(200);
    // The call to save stands before "&& ok", here and below, so that an earlier failure does not
    // skip a later picture while ok still remembers it.
    ok = save(&window, output.filePath(QStringLiteral("word-frequency.png"))) && ok;

    window.pages->setCurrentWidget(window.formulasTab);
    // Waits at most 100 times 50 ms, about 5 seconds, for the measuring to end; the picture is
    // taken after that in either case.
    for (int i = 0; i < 100 && window.measuringStandard(); ++i) {
        settle(50);
    }
    settle(200);
    ok = save(&window, output.filePath(QStringLiteral("readability-formulas.png"))) && ok;
    ok = saveMaximised(&window, output.filePath(QStringLiteral("main-window-maximised.png"))) && ok;

    // The same in a dark theme, at the designed size and maximised.
    const QPalette light = QApplication::palette();
    // The palette applies to the whole application, so the light one is put back before the
    // remaining pictures.
    QApplication::setPalette(darkDesktopPalette());
    window.pages->setCurrentWidget(window.documentTab);
    settle(200);
    ok = save(&window, output.filePath(QStringLiteral("main-window-dark.png"))) && ok;
    window.pages->setCurrentWidget(window.formulasTab);
    ok =
        saveMaximised(&window, output.filePath(QStringLiteral("main-window-dark-maximised.png"))) &&
        ok;
    QApplication::setPalette(light);
    settle(200);

    // The hardest sentence selected, its paragraph under the list.
    window.pages->setCurrentWidget(window.sentencesView);
    window.sentencesView->sentenceOrder->setCurrentIndex(1);
    // The row is chosen by position, so the order has to be set before it.
    window.sentencesView->sentenceTable->selectRow(0);
    settle(200);
    ok = save(&window, output.filePath(QStringLiteral("sentences.png"))) && ok;

    // The timer is started before the dialog opens because viewOccurrences does not return while
    // the modal dialog is up. It fires inside the dialog's own event loop, takes the picture and
    // closes the dialog, which lets main continue. The captured references stay valid, as main is
    // still running.
    QTimer::singleShot(500, [&] {
        auto* occurrences = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ok = save(occurrences, output.filePath(QStringLiteral("occurrences.png"))) && ok;
        occurrences->done(QDialog::Accepted);
    });
    window.viewOccurrences();

    // Every sample side by side, once the scans are in.
    window.compareDocuments();
    if (CompareWindow* compare = window.compareWindow()) {
        // The same limit of about 5 seconds as for the formulas; without a compare window the run
        // counts as failed.
        for (int i = 0; i < 100 && !compare->finished(); ++i) {
            settle(50);
        }
        settle(200);
        ok = save(compare, output.filePath(QStringLiteral("compare.png"))) && ok;
        compare->close();
    } else {
        ok = false;
    }

    // The About picture is taken only on request: the variable just has to exist, and even an
    // empty value counts.
    if (qEnvironmentVariableIsSet("PROSELYN_SCREENSHOT_ABOUT")) {
        QTimer::singleShot(500, [&] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ok = save(about, output.filePath(QStringLiteral("about.png"))) && ok;
            about->done(QDialog::Accepted);
        });
        window.showAbout();
    }
    window.close();
    // The exit code is 0 when every picture was written, 1 when one failed or the sample document
    // was not found, and 2 for wrong arguments.
    return ok ? 0 : 1;
}
