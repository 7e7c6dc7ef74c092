// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window from the keyboard alone: each walk starts from the focus
// the window opens with and presses what a user would; the dialogs are answered in place.
#include "WindowTestSupport.h"

#include "app/AboutBox.h"
#include "app/CompareWindow.h"
#include "app/FileTypeFilter.h"
#include "app/OccurrencesWindow.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>

namespace {

// "the" four times, "cat" and "dog" three times, "ran" and "saw" twice.
const std::string CatAndDog = "The cat saw the dog.\nThe dog saw the cat; the cat ran.\n"
                              " Then the dog ran too!\n";

class KeyboardTest : public WindowTest {
protected:
    MainWindow& openActive() {
        MainWindow& f = open();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // Where the keys go: the focus of an open dialog, else of the main window. (The test
    // platform does not always move the application's focus into a dialog that opens.)
    QWidget* focused() const {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return modal->focusWidget();
        }
        if (QWidget* widget = QApplication::focusWidget()) {
            return widget;
        }
        return form_ ? form_->focusWidget() : nullptr;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        if (form_) {
            waitForFigures(); // of a document the key selected
        }
    }

    // A dialog that opened gets the keyboard as it does on a desktop; keys and shortcuts
    // then go to it, not to the window under it.
    static void takeKeyboard(QWidget* dialog) {
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] {
            const QWidget* focus = QApplication::focusWidget();
            return focus != nullptr && focus->window() == dialog;
        }));
    }

    // Presses Tab until the focus is on target; fails after more steps than the window has.
    void tabTo(const QWidget* target) {
        for (int step = 0; step < 20 && focused() != target; ++step) {
            press(Qt::Key_Tab);
        }
        ASSERT_EQ(focused(), target);
    }

    // The first document picked from the focused file list: the focus is on its first entry,
    // and Space selects it.
    MainWindow& openWithDocument(const std::string& name, const std::string& text) {
        write(name, text);
        MainWindow& f = openActive();
        EXPECT_EQ(focused(), f.fileList);
        press(Qt::Key_Space);
        EXPECT_EQ(f.fileList->fileName(), pathOf(name));
        return f;
    }
};

TEST_F(KeyboardTest, TheFocusStartsOnTheFileListAndTabFollowsTheLayout) {
    MainWindow& f = openWithDocument("cat-and-dog.txt", CatAndDog);
    ASSERT_FALSE(f.statisticsLabel->text().isEmpty());

    auto chain = [&] {
        std::vector<QString> names;
        for (int step = 0; step < 12; ++step) {
            QWidget* at = focused();
            // the tab widget's focus is its tab bar
            names.push_back(at == f.pages->findChild<QTabBar*>() ? QStringLiteral("pages")
                                                                 : at->objectName());
            press(Qt::Key_Tab);
        }
        return names;
    };
    const std::vector<QString> onDocumentTab = {"fileList",
                                                "fileTypeFilter",
                                                "browseButton",
                                                "pages",
                                                "statisticsLabel",
                                                "readabilityLabel",
                                                "lineBreaksEndSentences",
                                                "printReportLink",
                                                "printerFontLink",
                                                "aboutLink",
                                                "fileList",
                                                "fileTypeFilter"};
    EXPECT_EQ(chain(), onDocumentTab);

    // To the word list in a few steps: Tab to the tabs, Right to "Word Frequency", Tab on.
    f.fileList->setFocus(Qt::TabFocusReason);
    tabTo(f.pages->findChild<QTabBar*>());
    press(Qt::Key_Right);
    EXPECT_EQ(f.pages->currentWidget(), f.wordFrequencyTab);
    std::vector<QWidget*> toList;
    for (int step = 0; step < 5; ++step) {
        press(Qt::Key_Tab);
        toList.push_back(focused());
    }
    // each group of radio buttons is one stop, as a group of them is
    EXPECT_EQ(toList, (std::vector<QWidget*>{f.sortAtoZ, f.classicWords, f.wordList,
                                             f.viewOccurrencesLink, f.lineBreaksEndSentences}));

    // The formulas one tab further on, their text the next stop.
    f.fileList->setFocus(Qt::TabFocusReason);
    tabTo(f.pages->findChild<QTabBar*>());
    press(Qt::Key_Right);
    EXPECT_EQ(f.pages->currentWidget(), f.formulasTab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), f.formulasText);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), f.lineBreaksEndSentences);
}

TEST_F(KeyboardTest, TheKindOfWordListHasAccelerators) {
    MainWindow& f = openWithDocument("cat-and-dog.txt", CatAndDog);
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.settings().wordList == WordListKind::Standard; }));
    EXPECT_TRUE(f.standardWords->isChecked());
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.settings().wordList == WordListKind::Classic; }));
    EXPECT_TRUE(f.classicWords->isChecked());
}

TEST_F(KeyboardTest, PrintingTheReport) {
    MainWindow& f = openWithDocument("cat-and-dog.txt", CatAndDog);
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs_.printDialogs, 1);

    tabTo(f.printReportLink);
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs_.printDialogs, 2);
    EXPECT_TRUE(f.printReportLink->toolTip().endsWith(QStringLiteral("(Ctrl+P)")));
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(KeyboardTest, ChoosingThePrinterFont) {
    MainWindow& f = openWithDocument("cat-and-dog.txt", CatAndDog);
    dialogs_.fontAnswer = QFont(QStringLiteral("Courier"), 12);
    press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(dialogs_.fontOffered.has_value());
    EXPECT_EQ(f.settings().printFont, "Courier");

    dialogs_.fontOffered.reset();
    tabTo(f.printerFontLink);
    press(Qt::Key_Space);
    EXPECT_TRUE(dialogs_.fontOffered.has_value());
    EXPECT_TRUE(f.printerFontLink->toolTip().endsWith(QStringLiteral("(Ctrl+Shift+F)")));
}

TEST_F(KeyboardTest, BrowsingForAFolder) {
    MainWindow& f = openActive();
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs_.browsedFrom.size(), 1U);

    tabTo(f.browseButton);
    press(Qt::Key_Space);
    EXPECT_EQ(dialogs_.browsedFrom.size(), 2U);
    EXPECT_TRUE(f.browseButton->toolTip().endsWith(QStringLiteral("(Ctrl+O)")));
}

TEST_F(KeyboardTest, TheAboutBoxOpensWebpageThenCloses) {
    MainWindow& f = openActive();
    std::vector<QString> focusInBox;
    auto walk = [&](QWidget* window) {
        auto* box = qobject_cast<AboutBox*>(window);
        ASSERT_NE(box, nullptr);
        takeKeyboard(box);
        focusInBox.push_back(focused()->objectName());
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        focusInBox.push_back(focused()->objectName());
        press(Qt::Key_Space);
        EXPECT_FALSE(box->isVisible());
    };
    {
        WhileModal modal(walk);
        press(Qt::Key_F1);
        EXPECT_TRUE(modal.ran());
    }
    EXPECT_EQ(focusInBox, (std::vector<QString>{"webpageButton", "closeButton"}));
    EXPECT_EQ(dialogs_.opened.size(), 1U);

    tabTo(f.aboutLink);
    WhileModal modal(walk);
    press(Qt::Key_Return);
    EXPECT_TRUE(modal.ran());
    EXPECT_EQ(dialogs_.opened.size(), 2U);
}

TEST_F(KeyboardTest, EnterOnASelectedWordViewsItsOccurrences) {
    MainWindow& f = openWithDocument("cat-and-dog.txt", CatAndDog);
    tabTo(f.pages->findChild<QTabBar*>());
    press(Qt::Key_Right);
    tabTo(f.wordList);
    press(Qt::Key_Space); // the first word, "cat"
    ASSERT_EQ(f.wordList->selectedItems().size(), 1);

    QString title;
    std::vector<QString> focusInWindow;
    auto walk = [&](QWidget* window) {
        auto* shown = qobject_cast<OccurrencesWindow*>(window);
        ASSERT_NE(shown, nullptr);
        takeKeyboard(shown);
        title = shown->windowTitle();
        focusInWindow.push_back(focused()->objectName());
        press(Qt::Key_Tab, Qt::ControlModifier); // Tab types into the text
        focusInWindow.push_back(focused()->objectName());
        press(Qt::Key_Return);
        EXPECT_FALSE(shown->isVisible());
    };
    {
        WhileModal modal(walk);
        press(Qt::Key_Return);
        EXPECT_TRUE(modal.ran());
    }
    EXPECT_EQ(title, QStringLiteral("3 occurrences of \"cat\""));
    EXPECT_EQ(focusInWindow, (std::vector<QString>{"occurrenceText", "closeLink"}));

    // the link itself, from the list
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), f.viewOccurrencesLink);
    WhileModal modal(walk);
    press(Qt::Key_Space);
    EXPECT_TRUE(modal.ran());
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(KeyboardTest, ADisabledOrHiddenLinkCannotBeRunByItsShortcut) {
    write("go-home.txt", "Go home.\nWe ran.\n"); // no word twice: the links show disabled
    MainWindow& f = openActive();

    auto pressAll = [&] {
        WhileModal noWindow([](QWidget*) { ADD_FAILURE() << "a window opened"; });
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        f.wordList->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QTest::qWait(30); // a window would have opened by now
        EXPECT_FALSE(noWindow.ran());
        EXPECT_EQ(dialogs_.printDialogs, 0);
        EXPECT_FALSE(dialogs_.fontOffered.has_value());
        EXPECT_TRUE(dialogs_.information.empty());
    };
    ASSERT_TRUE(f.printReportLink->isHidden());
    pressAll();

    f.fileList->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_FALSE(f.printReportLink->isHidden());
    ASSERT_FALSE(f.printReportLink->isEnabled());
    pressAll();
    tabTo(f.aboutLink);
    EXPECT_EQ(focused(), f.aboutLink); // the disabled links were passed over
}

TEST_F(KeyboardTest, TheFiguresCanBeSelectedAndCopied) {
    MainWindow& f = openWithDocument("cat-and-dog.txt", CatAndDog);
    const QString shown = f.statisticsLabel->text();
    tabTo(f.statisticsLabel);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Chars: 59"))) << copied.toStdString();
    EXPECT_TRUE(copied.endsWith(QStringLiteral("Syllables per word: 0.57")));
    EXPECT_EQ(f.statisticsLabel->text(), shown);
    EXPECT_EQ(f.statisticsLabel->selectedText().isEmpty(), false);

    // a click neither focuses nor selects it
    f.fileList->setFocus(Qt::TabFocusReason);
    clickOn(f.readabilityLabel);
    EXPECT_EQ(focused(), f.fileList);
}

// The controls of a window: its widgets named by role, less decoration (Qt's own parts of a
// widget are named "qt_...").
std::vector<QWidget*> controlsOf(QWidget* window, const std::vector<QString>& decoration) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")) &&
            std::find(decoration.begin(), decoration.end(), name) == decoration.end()) {
            controls.push_back(child);
        }
    }
    return controls;
}

void expectNamed(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(access, nullptr) << control->objectName().toStdString();
        EXPECT_FALSE(access->text(QAccessible::Name).trimmed().isEmpty())
            << control->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, EveryControlOfTheThreeWindowsHasAnAccessibleName) {
    write("cat-and-dog.txt", CatAndDog);
    MainWindow& f = openActive();
    const std::vector<QWidget*> controls = controlsOf(&f, {QStringLiteral("linkBevel")});
    EXPECT_GE(controls.size(), 18U);
    expectNamed(controls); // before a document: the figure labels are empty

    press(Qt::Key_Space);
    expectNamed(controls);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.statisticsLabel)->text(QAccessible::Name),
              f.statisticsLabel->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    OccurrencesWindow occurrences("cat", 3, {{1, "cat saw the dog.", {0}, {}}});
    const std::vector<QWidget*> inOccurrences = controlsOf(&occurrences, {});
    EXPECT_EQ(inOccurrences.size(), 3U);
    expectNamed(inOccurrences);

    AboutBox about({QStringLiteral("Proselyn 1"), QStringLiteral("d"), QStringLiteral("n"),
                    QStringLiteral("https://example.invalid/")});
    const std::vector<QWidget*> inAbout =
        controlsOf(&about, {QStringLiteral("textFrame"), QStringLiteral("titleBand")});
    EXPECT_EQ(inAbout.size(), 6U);
    expectNamed(inAbout);
}

TEST_F(KeyboardTest, ShiftF10OpensTheContextMenusAsTheMenuKeyDoes) {
    MainWindow& f = openWithDocument("cat-and-dog.txt", CatAndDog);
    struct Case {
        QWidget* focus;
        std::string firstEntry;
    };
    const Case cases[] = {{f.fileList, "Compare Documents..."}, {f.wordList, "Copy"}};
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    for (const Case& c : cases) {
        c.focus->setFocus(Qt::TabFocusReason);
        const std::size_t before = dialogs_.menus.size();
        press(Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_EQ(dialogs_.menus.size(), before + 1) << c.firstEntry;
        EXPECT_EQ(dialogs_.menus.back().at(0).text, c.firstEntry);
    }
    EXPECT_EQ(f.documentPath(), pathOf("cat-and-dog.txt"));
}

TEST_F(KeyboardTest, CompareDocumentsFromTheKeyboardAlone) {
    // Enough documents that the comparison still runs when Tab reaches "Cancel".
    std::string text;
    while (text.size() < 20000) {
        text += "A sentence of some length, with words that repeat and repeat. ";
    }
    for (int i = 0; i < 300; ++i) {
        platform::writeText(pathOf("doc" + std::to_string(100 + i) + ".txt"), text,
                            platform::WriteMode::Scratch);
    }
    write("aaa.txt", "Few words. Very few.");
    MainWindow& f = openActive();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QPointer<CompareWindow> window = f.compareWindow();
    ASSERT_FALSE(window.isNull());
    takeKeyboard(window);
    EXPECT_EQ(focused(), window->table);

    // Tab leaves the table: "Cancel" while the scans run, then round to the table.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window->cancelButton);
    press(Qt::Key_Space);
    EXPECT_TRUE(window->finished());
    EXPECT_EQ(window->status->text(), QStringLiteral("Cancelled"));
    EXPECT_EQ(focused()->window(), window.data());
    window->table->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window->exportButton) << "Cancel is done with; Export is next";
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), window->table);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), window->exportButton);
    dialogs_.saveAnswer = pathOf("keys.csv");
    press(Qt::Key_Space);
    EXPECT_TRUE(platform::fileExists(pathOf("keys.csv")));

    // The context menu sorts by any column; the column sorted by is ticked.
    window->table->setFocus(Qt::TabFocusReason);
    dialogs_.menuAnswer = "Sort by Chars";
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_FALSE(dialogs_.menus.empty());
    const auto& entries = dialogs_.menus.back();
    ASSERT_EQ(entries.size(), 2U + CompareWindow::ColumnCount); // with its separator
    EXPECT_EQ(entries[0].text, "Select in Main Window");
    EXPECT_EQ(entries[2].text, "Sort by Document");
    EXPECT_EQ(entries.back().text, "Sort by Note");
    QHeaderView* header = window->table->horizontalHeader();
    EXPECT_EQ(header->sortIndicatorSection(), CompareWindow::CharsColumn);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    press(Qt::Key_F10, Qt::ShiftModifier); // again: the other way round
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(window->table->toolTip().contains(QStringLiteral("Shift+F10")));

    // Enter on a row selects its document in the main window; the smallest comes first now.
    dialogs_.menuAnswer = "Sort by Chars";
    press(Qt::Key_F10, Qt::ShiftModifier);
    press(Qt::Key_Home);
    const std::string first = window->nameAtRow(window->table->currentRow());
    press(Qt::Key_Return);
    EXPECT_EQ(f.fileList->fileName(), pathOf(first));
    EXPECT_EQ(f.documentPath(), pathOf(first));

    // Escape closes the window, but not the release of an Escape pressed elsewhere (the one
    // that closed a menu of the window).
    takeKeyboard(window);
    QTest::keyRelease(focused(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_TRUE(dialogs_.errors.empty());
}

} // namespace
