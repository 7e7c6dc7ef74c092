/*
 * Exercises cancelling and failing a print together with the progress window shown during it. Most
 * tests run Print against a recording printer whose hooks fire inside NewPage and EndDoc, which
 * lets them queue a cancel, throw or start a second print at a known point of the job. Afterwards
 * they compare the recorded calls and check that PrintProgress is null and no progress window is
 * visible. The remaining tests build the window directly, to cancel without a job and to check its
 * layout.
 */
#include "PrintTestSupport.h"

#include "platform/qt/ScreenSize.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Esc is sent both to the button and to the window itself, since the two receive key events
// separately.
enum class CancelBy { Click, EscOnButton, EscOnWindow };

// What the progress window looked like right after the cancel.
struct AfterCancel {
    // Captured inside the cancel event, because the window is gone once Print returns. The flag
    // starts as true so that a cancel that never ran fails the visibility check.
    QString label;
    bool visible = true;
    std::size_t drawnSoFar = 0;
};

// PrintProgress must point to a live window when this runs, so it has to be called during a print
// or after a test has set the pointer itself.
void Cancel(CancelBy how) {
    TPrintProgress* window = PrintProgress;
    ASSERT_NE(window, nullptr);
    switch (how) {
    case CancelBy::Click:
        window->btnCancel->click();
        break;
    case CancelBy::EscOnButton:
        QTest::keyClick(window->btnCancel, Qt::Key_Escape);
        break;
    case CancelBy::EscOnWindow:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    }
}

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter in its output.
void PrintTo(CancelBy how, std::ostream* os) {
    *os << (how == CancelBy::Click         ? "click"
            : how == CancelBy::EscOnButton ? "Esc on button"
                                           : "Esc on window");
}

// Searches Qt's own list of windows rather than PrintProgress, so a window still on screen after
// the pointer was cleared is counted too.
int VisibleProgressWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TPrintProgress*>(w) != nullptr && w->isVisible()) {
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
        // The zero timer only queues the cancel. NewPage runs pending events right after this
        // hook, so the cancel arrives from the event loop, as a user's click would.
        QTimer::singleShot(0, [&] {
            Cancel(GetParam());
            after.label = PrintProgress->lblPrintProgress->text();
            after.visible = PrintProgress->isVisible();
            after.drawnSoFar = printer.drawn.size();
        });
    };
    EXPECT_NO_THROW(Print(NumberedLines(200)));
    // 200 lines need more than one page, so a NewPage call is certain. The cancelled job ends with
    // Abort and must not reach EndDoc as well.
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc", "NewPage", "Abort"}));
    EXPECT_EQ(after.label, QStringLiteral("Printing Cancelled !!!"));
    EXPECT_FALSE(after.visible);
    // The count taken at the cancel must still hold after Print has returned, so no text was added
    // in between.
    EXPECT_EQ(printer.drawn.size(), after.drawnSoFar);
    EXPECT_EQ(Pages(), 1);
    EXPECT_TRUE(PrintProgress.isNull());
    EXPECT_EQ(VisibleProgressWindows(), 0);
}

INSTANTIATE_TEST_SUITE_P(RecordedPrint, CancelWhilePrinting,
                         ::testing::Values(CancelBy::Click, CancelBy::EscOnButton,
                                           CancelBy::EscOnWindow));

TEST_F(RecordedPrintTest, CancelWhileTheJobIsHandedOnEndsNormally) {
    // EndDoc runs pending events while the job still counts as printing, so the cancel reaches the
    // printer and Abort is recorded after EndDoc. Print must still return without an exception.
    printer.onEndDoc = [&] { QTimer::singleShot(0, [] { Cancel(CancelBy::Click); }); };
    EXPECT_NO_THROW(Print(NumberedLines(3)));
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc", "EndDoc", "Abort"}));
    EXPECT_TRUE(PrintProgress.isNull());
}

class CancelWithoutJob : public ::testing::TestWithParam<CancelBy> {};

// With no job running, a cancel must neither reach the printer nor change or close the window.
TEST_P(CancelWithoutJob, ChangesNothing) {
    RecordingPrinter printer;
    ScopedPrinter installed(&printer);
    TPrintProgress window;
    window.show();
    // The window is a local of this test, so the pointer is set by hand and cleared again before
    // the window is destroyed.
    PrintProgress = &window;
    Cancel(GetParam());
    PrintProgress = nullptr;
    EXPECT_TRUE(window.isVisible()); // Esc pressed did not reject the dialog either
    EXPECT_EQ(window.lblPrintProgress->text(), QStringLiteral("Printing page nn."));
    EXPECT_TRUE(printer.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Progress, CancelWithoutJob,
                         ::testing::Values(CancelBy::Click, CancelBy::EscOnButton,
                                           CancelBy::EscOnWindow));

TEST(ProgressWindow, LayoutAndPlacement) {
    // A fixed screen size makes the centred position computable: (1024 - 251) / 2 = 386 and (768 -
    // 109) / 2 = 329 in integer division.
    const platform::ScreenSizeProvider previous = platform::SetScreenSizeProvider([] {
        return platform::ScreenSize{1024, 768};
    });
    TPrintProgress window;
    // The fixed size is needed only while the window is constructed; putting the provider back
    // here keeps it from affecting other tests.
    platform::SetScreenSizeProvider(previous);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(window.pos(), QPoint((1024 - 251) / 2, (768 - 109) / 2));
    EXPECT_EQ(window.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.lblPrintProgress->geometry(), QRect(7, 4, 229, 33));
    EXPECT_EQ(window.lblPrintProgress->text(), QStringLiteral("Printing page nn."));
    EXPECT_TRUE(window.lblPrintProgress->wordWrap());
    // Tests the one flag, since the alignment may carry a vertical flag as well.
    EXPECT_TRUE(window.lblPrintProgress->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(window.btnCancel->geometry(), QRect(84, 48, 75, 25));
    EXPECT_EQ(window.btnCancel->text(), QStringLiteral("Cancel"));
    // The button is the only control that takes the keyboard.
    EXPECT_EQ(window.lblPrintProgress->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(window.btnCancel->focusPolicy() & Qt::TabFocus, 0);
    // Every control fits inside the window.
    EXPECT_TRUE(window.rect().contains(window.btnCancel->geometry()));
    EXPECT_TRUE(window.rect().contains(window.lblPrintProgress->geometry()));
}

TEST_F(RecordedPrintTest, FailingPrinterEndsThePrintWithItsErrorAndNoWindowLeft) {
    // The exception leaves through NewPage in the middle of the job, and Print must pass it on
    // after cleaning up.
    printer.onNewPage = [] { throw platform::PrinterError("paper jam"); };
    try {
        Print(NumberedLines(60));
        FAIL() << "the printer's error was swallowed";
    } catch (const platform::PrinterError& e) {
        EXPECT_STREQ(e.what(), "paper jam");
    }
    EXPECT_FALSE(printer.printing); // the unfinished job was discarded
    EXPECT_EQ(printer.calls.back(), "Abort");
    EXPECT_TRUE(PrintProgress.isNull());
    EXPECT_EQ(VisibleProgressWindows(), 0);
}

TEST_F(RecordedPrintTest, NoPrinterEndsThePrintBeforeAnythingIsDrawn) {
    printer.failBeginDoc = true;
    EXPECT_THROW(Print(NumberedLines(3)), platform::PrinterError);
    EXPECT_TRUE(printer.drawn.empty());
    // The printer notes the call before it throws. No Abort may follow, because no job was
    // started.
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc"}));
    EXPECT_TRUE(PrintProgress.isNull());
    EXPECT_EQ(VisibleProgressWindows(), 0);
}

TEST_F(RecordedPrintTest, SecondPrintWhileOneRunsIsRefusedWithoutDisturbingIt) {
    bool refused = false;
    // Calls Print again from within the running print, at its page change.
    printer.onNewPage = [&] {
        try {
            Print({QStringLiteral("second")});
        } catch (const platform::PrinterError&) {
            refused = true;
        }
    };
    Print(NumberedLines(60));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(Drawn(QStringLiteral("second")).empty());
    // The printer records BeginDoc even when it refuses, so a single entry shows that the second
    // print was turned away before reaching it. The first job still finishes its second page.
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc", "NewPage", "EndDoc"}));
    EXPECT_EQ(Only(QStringLiteral("Page 2")).page, 2);
}
