// Pictures of the windows for the documentation: the main window with a sample document
// selected, its word-frequency tab, and the occurrences window of a word. Runs on a real display
// (scripts/screenshots starts one under Xvfb):
//   proselyn-screenshots SAMPLES_FOLDER OUTPUT_FOLDER
#include "app/AboutBox01.h"
#include "app/FileListBox.h"
#include "app/Proselyn01.h"
#include "app/ProselynApplication.h"
#include "app/Startup.h"
#include "app/Unit2.h"
#include "app/XPStyles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace {

// RowOf looks for this at the start of a row's text, so the samples folder must hold a file listed
// that way; without one the run ends with status 1.
constexpr const char* Document = "garden-club-notes.txt";
// main adds " - " before the search, so that "year" finds the row "year - 12" but not "years - 3".
constexpr const char* Word = "year";

// The main window is never run by an exec() call here, so this loop delivers the paint, timer and
// queued events that an earlier step caused. Each round works for about 20 ms at the most, which
// keeps the deadline checked.
void Settle(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Draws the widget with its children into a pixmap, without the desktop's window frame. A failure
// is told on stderr and returned, not thrown, so that the caller can go on to the next picture.
bool Save(QWidget* window, const QString& path) {
    if (!window->grab().save(path, "PNG")) {
        std::cerr << "proselyn-screenshots: cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

// The first match from the top wins, case counts, and -1 means that no row matches.
int RowOf(QListWidget* list, const QString& prefix) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(prefix)) {
            return row;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    TProselynApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: proselyn-screenshots SAMPLES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    InitXPStyles();
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));

    const QDir samples(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    // The window works on copies, so nothing it does in its folder reaches the samples. The folder
    // is declared before the window and therefore removed only after the window is gone.
    QTemporaryDir folder;
    for (const QString& name : samples.entryList(QDir::Files)) {
        QFile::copy(samples.filePath(name), folder.filePath(name));
    }

    TForm1 window(QFile::encodeName(folder.path()).toStdString());
    window.show();
    Settle(500);

    const int document = RowOf(window.lbFiles, QString::fromUtf8(Document));
    if (document < 0) {
        std::cerr << "proselyn-screenshots: no " << Document << " in " << argv[1] << '\n';
        return 1;
    }
    window.lbFiles->setCurrentRow(document);
    Settle(200);
    bool ok = Save(&window, output.filePath(QStringLiteral("main-window.png")));

    window.PageControl1->setCurrentWidget(window.tsFrequency);
    const int word = RowOf(window.lbWords, QString::fromUtf8(Word) + QStringLiteral(" - "));
    // When the word is not in the list, -1 becomes row 0 and the first word is shown instead.
    window.lbWords->setCurrentRow(std::max(word, 0));
    window.lbWords->scrollToItem(window.lbWords->currentItem(),
                                 QAbstractItemView::PositionAtCenter);
    Settle(200);
    // Save stands before "&& ok" so that it runs even when an earlier picture failed; one failure
    // still makes the exit status 1.
    ok = Save(&window, output.filePath(QStringLiteral("word-frequency.png"))) && ok;

    // The timer has to be set before the click: a dialog that runs its own event loop holds the
    // call until it closes, and this callback, run from that loop, takes the picture and closes
    // it.
    QTimer::singleShot(500, [&] {
        ok = Save(Form2, output.filePath(QStringLiteral("occurrences.png"))) && ok;
        Form2->done(QDialog::Accepted);
    });
    window.hbViewOccurrencesClick();

    // The picture of the about box is taken only when this variable is set; its value does not
    // matter.
    if (qEnvironmentVariableIsSet("PROSELYN_SCREENSHOT_ABOUT")) {
        QTimer::singleShot(500, [&] {
            ok = Save(AboutBox, output.filePath(QStringLiteral("about.png"))) && ok;
            AboutBox->done(QDialog::Accepted);
        });
        window.HotLabel1Click();
    }
    window.close();
    return ok ? 0 : 1;
}
