// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"

#include "gui/ScreenSize.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Tests how a print and its progress window end when the job is cancelled, fails, finds no printer
// or meets a second print, and how the window is laid out. The print tests use a RecordingPrinter,
// whose newPage() and endDoc() call a hook and then process pending events. A hook posts a zero
// timer to cancel in the middle of the job, or throws to make it fail. The recorded calls and
// drawings then show what reached the printer.
enum class CancelBy { Click, EscOnButton, EscOnWindow };

// What the progress window looked like right after the cancel.
struct AfterCancel {
    QString label;
    // Starts as true, so a cancel that never ran fails the check for a hidden window.
    bool visible = true;
    std::size_t drawnSoFar = 0;
};

void cancel(PrintProgressDialog& window, CancelBy how) {
    switch (how) {
    case CancelBy::Click:
        window.cancelButton->click();
        break;
    case CancelBy::EscOnButton:
        QTest::keyClick(window.cancelButton, Qt::Key_Escape);
        break;
    case CancelBy::EscOnWindow:
        QTest::keyClick(&window, Qt::Key_Escape);
        break;
    }
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CancelBy.
void PrintTo(CancelBy how, std::ostream* os) {
    *os << (how == CancelBy::Click         ? "click"
            : how == CancelBy::EscOnButton ? "Esc on button"
                                           : "Esc on window");
}

int visibleProgressWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows are listed too, and the fixture's own window outlives the print, so
        // visibility must be checked.
        if (qobject_cast<PrintProgressDialog*>(w) != nullptr && w->isVisible()) {
            ++n;
        }
    }
    return n;
}

} // namespace

class CancelWhilePrinting : public RecordedPrintTest,
                            public ::testing::WithParamInterface<CancelBy> {};

// The cancel arrives as an event that runs while the first page is handed on.
TEST_P(CancelWhilePrinting, AbortsTheJobAndDrawsNothingMore) {
    AfterCancel after;
    printer.onNewPage = [&] {
        // The timer fires in the processEvents() call of newPage(), still inside print(), so the
        // captured locals are alive. The abort clears jobRunning before newPage() tests it, so the
        // page number stays 1.
        QTimer::singleShot(0, [&] {
            cancel(progress, GetParam());
            after.label = progress.progressLabel->text();
            after.visible = progress.isVisible();
            after.drawnSoFar = printer.drawn.size();
        });
    };
    // At no more than 60 lines a page, 200 lines need several pages, so a missed cancel would
    // record further NewPage calls.
    EXPECT_NO_THROW(print(numberedLines(200)));
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc", "NewPage", "Abort"}));
    EXPECT_EQ(after.label, QStringLiteral("Printing Cancelled !!!"));
    EXPECT_FALSE(after.visible);
    EXPECT_EQ(printer.drawn.size(), after.drawnSoFar);
    EXPECT_EQ(pages(), 1);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(visibleProgressWindows(), 0);
}

INSTANTIATE_TEST_SUITE_P(RecordedPrint, CancelWhilePrinting,
                         ::testing::Values(CancelBy::Click, CancelBy::EscOnButton,
                                           CancelBy::EscOnWindow));

TEST_F(RecordedPrintTest, CancelWhileTheJobIsHandedOnEndsNormally) {
    // Three lines fit on one page, so no NewPage is recorded. The click runs inside endDoc()
    // before jobRunning is cleared, which is why Abort follows EndDoc.
    printer.onEndDoc = [&] { QTimer::singleShot(0, [&] { cancel(progress, CancelBy::Click); }); };
    EXPECT_NO_THROW(print(numberedLines(3)));
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc", "EndDoc", "Abort"}));
    EXPECT_FALSE(progress.isVisible());
}

class CancelWithoutJob : public ::testing::TestWithParam<CancelBy> {};

TEST_P(CancelWithoutJob, ChangesNothing) {
    RecordingPrinter printer;
    ScopedPrinter installed(&printer);
    PrintProgressDialog window;
    window.show();
    cancel(window, GetParam());
    EXPECT_TRUE(window.isVisible()); // Esc pressed did not reject the dialog either
    EXPECT_EQ(window.progressLabel->text(), QStringLiteral("Printing page nn."));
    EXPECT_TRUE(printer.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Progress, CancelWithoutJob,
                         ::testing::Values(CancelBy::Click, CancelBy::EscOnButton,
                                           CancelBy::EscOnWindow));

TEST(ProgressWindow, LayoutAndPlacement) {
    const platform::ScreenSizeProvider previous = platform::setScreenSizeProvider([] {
        return platform::ScreenSize{1024, 768};
    });
    // The constructor reads the screen size, so the old provider can be put back right after it.
    // The expected corner is 773 / 2 = 386 and 659 / 2 = 329, both rounded down.
    PrintProgressDialog window;
    platform::setScreenSizeProvider(previous);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(window.pos(), QPoint((1024 - 251) / 2, (768 - 109) / 2));
    EXPECT_EQ(window.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.progressLabel->geometry(), QRect(7, 4, 229, 33));
    EXPECT_EQ(window.progressLabel->text(), QStringLiteral("Printing page nn."));
    EXPECT_TRUE(window.progressLabel->wordWrap());
    EXPECT_TRUE(window.progressLabel->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(window.cancelButton->geometry(), QRect(84, 48, 75, 25));
    EXPECT_EQ(window.cancelButton->text(), QStringLiteral("Cancel"));
    // The button is the only control that takes the keyboard.
    EXPECT_EQ(window.progressLabel->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(window.cancelButton->focusPolicy() & Qt::TabFocus, 0);
    // Every control fits inside the window.
    EXPECT_TRUE(window.rect().contains(window.cancelButton->geometry()));
    EXPECT_TRUE(window.rect().contains(window.progressLabel->geometry()));
}

TEST_F(RecordedPrintTest, FailingPrinterEndsThePrintWithItsErrorAndNoWindowLeft) {
    // With 60 lines the report needs a second page, so newPage() is reached and throws before it
    // processes events.
    printer.onNewPage = [] { throw platform::PrinterError("paper jam"); };
    try {
        print(numberedLines(60));
        FAIL() << "the printer's error was swallowed";
    } catch (const platform::PrinterError& e) {
        EXPECT_STREQ(e.what(), "paper jam");
    }
    EXPECT_FALSE(printer.jobRunning); // the unfinished job was discarded
    EXPECT_EQ(printer.calls.back(), "Abort");
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(visibleProgressWindows(), 0);
}

TEST_F(RecordedPrintTest, NoPrinterEndsThePrintBeforeAnythingIsDrawn) {
    printer.failBeginDoc = true;
    EXPECT_THROW(print(numberedLines(3)), platform::PrinterError);
    EXPECT_TRUE(printer.drawn.empty());
    // The recorder notes the call before it throws. No Abort follows, because no job was started.
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc"}));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(visibleProgressWindows(), 0);
}

TEST_F(RecordedPrintTest, SecondPrintWhileOneRunsIsRefusedWithoutDisturbingIt) {
    bool refused = false;
    printer.onNewPage = [&] {
        try {
            // Runs while the outer print is inside newPage(). The recorder logs BeginDoc before it
            // checks for a running job, so the single BeginDoc expected below means the refusal
            // comes before beginDoc() is called.
            print({plainLine("second")});
        } catch (const platform::PrinterError&) {
            refused = true;
        }
    };
    print(numberedLines(60));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(drawn(QStringLiteral("second")).empty());
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc", "NewPage", "EndDoc"}));
    EXPECT_EQ(only(QStringLiteral("Page 2")).page, 2);
}
