// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it on a 1920 x 1080 screen, at the scale factor the test runs
// with (ctest runs it at 1 and at 2): whole tab titles, a window that grows, bounds saved at
// another scale brought back inside the screen, and texts that read in a light and a dark theme.
#include "WindowTestSupport.h"

#include "app/AboutBox.h"
#include "app/OccurrencesWindow.h"
#include "gui/Contrast.h"
#include "gui/DarkPalette.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"
#include "gui/Shape.h"

#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr std::string_view Garden =
    "The garden club met on Tuesday. We planted beans and peas along the fence. Margaret "
    "brought seedlings from her greenhouse, and everyone took some home.\n\nNext month we will "
    "visit the orchard. Bring gloves and a hat. The apples should be ready by then.\n";

class WindowFitTest : public WindowTest {
protected:
    // Fusion draws from the application palette on every platform, where a native style may keep
    // colours of its own; the theme test needs its palettes to take effect.
    WindowFitTest() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    // The palette belongs to the whole application, so a dark one left behind would colour the
    // tests that follow.
    ~WindowFitTest() override {
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    static QRect availableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Keeps the event loop running while it waits, and gives false after ten seconds so that the
    // caller's ASSERT ends the test.
    static bool standardMeasured(const MainWindow& f) {
        return QTest::qWaitFor([&] { return !f.measuringStandard(); }, 10'000);
    }
};

// The colour behind a widget that paints no background of its own: the nearest ancestor's
// (or its window's) window colour.
QColor colourBehind(const QWidget* widget) {
    // Walks up from the widget itself and stops at the first thing that paints: a shape lying
    // under the current widget, then the widget's own fill, then its parent in the same way.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        // A filled shape under it, as the About box's title band.
        if (w->parentWidget() != nullptr) {
            const QObjectList siblings = w->parentWidget()->children();
            // Qt keeps children in stacking order with the topmost last, so going backwards meets
            // the uppermost shape first.
            for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
                const auto* shape = dynamic_cast<const Shape*>(*sibling);
                // Both rectangles are in the parent's coordinates and can be compared directly.
                // The shape must cover the whole widget; a partial overlap does not count as its
                // background.
                if (shape != nullptr && shape->geometry().contains(w->geometry())) {
                    return shape->brushColor();
                }
            }
        }
        // A window ends the walk even without the auto-fill flag, as nothing of this program's
        // lies behind it.
        if (w->autoFillBackground() || w->isWindow()) {
            return w->palette().color(QPalette::Active, w->backgroundRole());
        }
    }
    return widget->palette().color(QPalette::Window);
}

// Every shown, enabled text of window with too little contrast, one line each.
std::vector<std::string> unreadableTexts(const QWidget* window) {
    std::vector<std::string> faults;
    // Notes a fault as "name #text on #background: ratio", so a failed comparison with the empty
    // list prints which text is hard to read and by how much. A ratio exactly at ReadableContrast
    // passes.
    const auto check = [&](const QWidget* w, const QColor& text, const QColor& background) {
        const double ratio = contrastRatio(text, background);
        if (ratio < ReadableContrast) {
            faults.push_back(w->objectName().toStdString() + " " + text.name().toStdString() +
                             " on " + background.name().toStdString() + ": " +
                             std::to_string(ratio));
        }
    };
    // The search goes through all levels, hidden tab pages included, so what is not visible is
    // passed over here. To cover a tab, the caller must make it current first.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && label->isEnabled() && !label->text().isEmpty()) {
            // The Active group is named outright, so the result does not depend on whether the
            // window has the focus during the test.
            check(label, label->palette().color(QPalette::Active, label->foregroundRole()),
                  colourBehind(label));
        }
    }
    for (const QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        if (!edit->isVisible()) {
            continue;
        }
        // A viewport that does not fill itself lets the parent's colour through; Base would then
        // be the wrong colour to compare with.
        const QColor background = edit->viewport()->autoFillBackground()
                                      ? edit->palette().color(QPalette::Active, QPalette::Base)
                                      : colourBehind(edit->parentWidget());
        check(edit, edit->palette().color(QPalette::Active, QPalette::Text), background);
        // Each coloured run (a highlighted word) on the same background.
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            for (auto run = block.begin(); !run.atEnd(); ++run) {
                const QTextCharFormat format = run.fragment().charFormat();
                // Only runs with a colour of their own are checked. For the others foreground()
                // would give a default black brush, which would count as a fault in a dark theme
                // although the text is drawn in the palette's colour, checked above.
                if (format.hasProperty(QTextFormat::ForegroundBrush)) {
                    check(edit, format.foreground().color(), background);
                }
            }
        }
    }
    return faults;
}

} // namespace

TEST_F(WindowFitTest, EveryTabTitleShowsWholeWithoutScrollButtons) {
    MainWindow& f = open();
    const QTabBar* bar = f.pages->tabBar();
    // Ends the test early if there are too few tabs, since titles 0 to 2 are read by index below.
    ASSERT_GE(bar->count(), 3);
    for (int i = 0; i < bar->count(); ++i) {
        // A tab scrolled or pushed out of the bar has a rectangle reaching past the bar's own.
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i)))
            << bar->tabText(i).toStdString() << " " << bar->width() << " "
            << bar->tabRect(i).right() << " pages " << f.pages->width();
        // A tab narrower than its title would show it cut short, even with the whole tab inside
        // the bar.
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
            << bar->tabText(i).toStdString();
    }
    // QTabBar holds its scroll arrows as child buttons even while it does not need them, so the
    // test is whether they show, not whether they exist.
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) {
        EXPECT_FALSE(arrow->isVisible()) << "the tab bar scrolls";
    }
    EXPECT_EQ(bar->tabText(0), QStringLiteral("Document"));
    EXPECT_EQ(bar->tabText(1), QStringLiteral("Word Frequency"));
    EXPECT_EQ(bar->tabText(2), QStringLiteral("Formulas"));
    // Each says which rules its figures follow.
    EXPECT_TRUE(bar->tabToolTip(0).contains(QStringLiteral("classic")));
    EXPECT_TRUE(bar->tabToolTip(2).contains(QStringLiteral("standard")));
}

TEST_F(WindowFitTest, AMaximisedWindowGrowsTheListAndTheTabsAndShowsAllSixFormulas) {
    write("garden.txt", Garden);
    MainWindow& f = open();
    // Copied before maximising, as the comparisons below need the sizes the window opened with.
    const QSize listBefore = f.fileList->size();
    const QSize pagesBefore = f.pages->size();
    pick("garden.txt");
    // The figures must be in place first: the scroll bar check at the end would prove nothing on
    // the short text shown while measuring.
    ASSERT_TRUE(standardMeasured(f));
    f.showMaximized();
    // Maximising takes effect through later events, so the width is waited for; the events still
    // pending are then run before the other sizes are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.fileList->width() > listBefore.width(); }));
    QApplication::processEvents();
    EXPECT_GT(f.fileList->height(), listBefore.height());
    EXPECT_GT(f.pages->width(), pagesBefore.width());
    EXPECT_GT(f.pages->height(), pagesBefore.height());

    f.pages->setCurrentWidget(f.formulasTab);
    // The formulas page gets its final layout only once it is shown, and the scroll range depends
    // on that layout.
    QApplication::processEvents();
    const QString shown = f.formulasText->toPlainText();
    for (const char* formula :
         {"Flesch Reading Ease ", "Flesch-Kincaid Grade Level ", "Gunning Fog Index ",
          "SMOG Grade ", "Coleman-Liau Index ", "Automated Readability Index "}) {
        EXPECT_TRUE(shown.contains(QString::fromLatin1(formula))) << formula;
    }
    // A maximum of 0 means the text is no taller than the viewport.
    EXPECT_EQ(f.formulasText->verticalScrollBar()->maximum(), 0)
        << "all six formulas in view without scrolling";
}

TEST_F(WindowFitTest, BoundsSavedAtAnotherScaleComeBackInsideTheScreen) {
    // What a start at scale 1 and one at scale 2 on this screen save, and a file from before
    // the screen width was kept, whose bounds were taken at either scale.
    const struct {
        // The first two cases are one window in two units: 1160 x 690 at 400,200 on a width of
        // 1920 is 580 x 345 at 200,100 on a width of 960.
        const char* what;
        std::string ini;
    } cases[] = {
        {"scale 1", "FormHeight=690\r\nFormLeft=400\r\nFormScreenWidth=1920\r\nFormTop=200\r\n"
                    "FormWidth=1160\r\n"},
        {"scale 2", "FormHeight=345\r\nFormLeft=200\r\nFormScreenWidth=960\r\nFormTop=100\r\n"
                    "FormWidth=580\r\n"},
        {"old file, scale 1",
         "FormHeight=690\r\nFormLeft=400\r\nFormTop=200\r\nFormWidth=1160\r\n"},
        {"old file, scale 2", "FormHeight=324\r\nFormLeft=200\r\nFormTop=100\r\nFormWidth=574\r\n"},
        {"far off the screen", "FormHeight=5000\r\nFormLeft=-9000\r\nFormTop=7000\r\n"
                               "FormWidth=9000\r\n"},
    };
    for (const auto& c : cases) {
        // Written before open(), which reads the bounds at the start.
        write("Proselyn.ini", c.ini + "IsLBSentence=True\r\n");
        MainWindow& f = open();
        const QRect bounds = f.frameGeometry();
        // Tests the outer frame, so the title bar must be on the screen as well as the contents.
        EXPECT_TRUE(availableArea().contains(bounds))
            << c.what << ": " << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x"
            << bounds.height();
        // Fitting a window to the screen must not squeeze it below what its layout needs, even
        // where the saved size is the smaller one.
        EXPECT_GE(f.width(), f.minimumSizeHint().width()) << c.what;
        EXPECT_GE(f.height(), f.minimumSizeHint().height()) << c.what;
        // Each case needs a window of its own that starts from the file just written.
        form_.reset();
    }
}

TEST_F(WindowFitTest, TheSameBoundsComeBackAtTheSameScale) {
    write("garden.txt", Garden);
    QRect frame;
    {
        MainWindow& f = open();
        // Size and place are both moved away from what the window opened with, so a second start
        // that ignored the file would not pass.
        f.resize(f.width() + 40, f.height() + 30);
        f.move(availableArea().topLeft() + QPoint(60, 50));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry().x() != 0; }));
        // Taken after the move has arrived and before closing, while the window still has its
        // frame.
        frame = f.frameGeometry();
        f.close();
        form_.reset();
    }
    MainWindow& again = open();
    EXPECT_EQ(again.frameGeometry(), frame);
}

TEST_F(WindowFitTest, EveryTextReadsInALightAndADarkTheme) {
    write("garden.txt", Garden);
    const struct {
        const char* name;
        QPalette palette;
    } themes[] = {{"light", QApplication::style()->standardPalette()},
                  {"dark", darkDesktopPalette()}};
    for (const auto& theme : themes) {
        // Set before the window is built, so colours picked during construction follow the theme
        // too.
        QApplication::setPalette(theme.palette);
        MainWindow& f = open();
        pick("garden.txt");
        ASSERT_TRUE(standardMeasured(f));
        // unreadableTexts skips hidden widgets, so each page is brought to the front in turn.
        for (QWidget* tab : {f.documentTab, f.wordFrequencyTab, f.formulasTab}) {
            f.pages->setCurrentWidget(tab);
            QApplication::processEvents();
            EXPECT_EQ(unreadableTexts(&f), std::vector<std::string>{})
                << theme.name << ", tab " << tab->objectName().toStdString();
        }

        {
            const std::vector<OccurrenceLine> lines = {{1, "beans and peas.", {0}, {}}};
            // The default style gives the found word a colour of its own, which puts the check of
            // coloured runs to use.
            OccurrencesWindow occurrences("beans", 1, lines, &f);
            occurrences.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&occurrences));
            EXPECT_EQ(unreadableTexts(&occurrences), std::vector<std::string>{}) << theme.name;
            occurrences.close();

            AboutBox about({QStringLiteral("Proselyn"), QStringLiteral("Scan files."),
                            QStringLiteral("Notice"), QString()},
                           &f);
            about.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
            EXPECT_EQ(unreadableTexts(&about), std::vector<std::string>{}) << theme.name;
            about.close();
        } // the two windows go before the main window that owns them
        // The next theme starts with a new window instead of one recoloured while open.
        form_.reset();
    }
}
