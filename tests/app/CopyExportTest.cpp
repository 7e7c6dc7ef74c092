// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and export: the word list's Ctrl+C and context menu, the Document tab's "Copy Figures"
// and the occurrences window's "Copy All".
#include "WindowTestSupport.h"

#include "app/OccurrencesWindow.h"
#include "gui/LinkLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The first word of a line is left out of the lists: "tea - 4" leads by frequency.
const std::string document = "Tea: we like cake and we like tea, cake tea.\n"
                             "And cake and tea and more tea, we like it.\n";

// Drives the copy and export commands through real key presses and context menu events, then
// compares the clipboard or the written file with what the widgets show. A test opens a document,
// lets useMenu answer the next menu, and reads back the result with clipboard() and the offered
// entries with entriesOfLastMenu(). Expected texts are mostly built from the widgets' own lines,
// so the tests check that a copy matches the display rather than repeat the counting rules. The
// recorded menus, errors and save dialogs live in dialogs_, which the tests prepare before they
// trigger a command.
class CopyExportTest : public WindowTest {
protected:
    MainWindow& openWithDocument() {
        write("doc.txt", document);
        MainWindow& f = open();
        pick("doc.txt");
        f.pages->setCurrentWidget(f.wordFrequencyTab);
        // The clipboard belongs to the whole application, so text left by an earlier test could
        // otherwise satisfy a later check.
        QGuiApplication::clipboard()->clear();
        return f;
    }

    // Right-clicks widget (its viewport for a scroll area) and picks entry from the menu.
    void useMenu(QWidget* widget, const std::string& entry) {
        // The answer must be in place before the event goes out: sendEvent returns only after the
        // widget has handled it, so the menu has come and gone by the next line.
        dialogs_.menuAnswer = entry;
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }

    // Needs at least one menu shown before, since back() on an empty list is undefined. With
    // enabledOnly false the greyed entries are returned too.
    std::vector<std::string> entriesOfLastMenu(bool enabledOnly) const {
        std::vector<std::string> texts;
        for (const auto& entry : dialogs_.menus.back()) {
            if (entry.enabled || !enabledOnly) {
                texts.push_back(entry.text);
            }
        }
        return texts;
    }

    static std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
};

TEST_F(CopyExportTest, WordListCopiesTheSelectedLineAndTheListAsShown) {
    MainWindow& f = openWithDocument();
    const std::vector<std::string> aToZ = linesOf(f.wordList);
    ASSERT_GE(aToZ.size(), 2U);
    // The second row rather than the first, so that a copy which ignored the selection and took
    // the top line would fail.
    f.wordList->setCurrentRow(1);
    f.wordList->setFocus();
    QTest::keyClick(f.wordList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), aToZ[1]);

    useMenu(f.wordList->viewport(), "Copy List");
    EXPECT_EQ(entriesOfLastMenu(true),
              (std::vector<std::string>{"Copy", "Copy List", "Export List as CSV..."}));
    // Every line ends in a newline, the last one included, so a list of two lines gives two
    // newlines.
    std::string expected;
    for (const std::string& line : aToZ) {
        expected += line + "\n";
    }
    EXPECT_EQ(clipboard(), expected);

    clickOn(f.sortByFrequency);
    const std::vector<std::string> byFrequency = linesOf(f.wordList);
    // If both orders were equal, the second copy could not show that the list is copied in its
    // current order.
    ASSERT_NE(byFrequency, aToZ);
    useMenu(f.wordList->viewport(), "Copy List");
    expected.clear();
    for (const std::string& line : byFrequency) {
        expected += line + "\n";
    }
    EXPECT_EQ(clipboard(), expected);
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(CopyExportTest, ExportWritesTheListAsShownAsCsv) {
    MainWindow& f = openWithDocument();
    clickOn(f.sortByFrequency);
    useMenu(f.wordList->viewport(), "Export List as CSV..."); // the user cancels
    // No saveAnswer has been set yet, so this dialog counts as cancelled: a name beside the
    // document is suggested, but no file may appear.
    ASSERT_EQ(dialogs_.saveSuggested.size(), 1U);
    EXPECT_EQ(dialogs_.saveSuggested[0], pathOf("doc-words.csv"));
    EXPECT_FALSE(platform::pathExists(pathOf("doc-words.csv")));

    dialogs_.saveAnswer = pathOf("words.csv");
    useMenu(f.wordList->viewport(), "Export List as CSV...");
    std::string expected = "word,count\r\n";
    for (const std::string& line : linesOf(f.wordList)) {
        // Splits at the last separator, so a word that held " - " itself would stay whole. For
        // "tea - 4" dash is 3, giving "tea" and, from position 6, "4", hence the row "tea,4".
        const std::size_t dash = line.rfind(" - ");
        expected += line.substr(0, dash) + "," + line.substr(dash + 3) + "\r\n";
    }
    const std::string csv = platform::readFileBytes(pathOf("words.csv"));
    EXPECT_EQ(csv, expected);
    EXPECT_TRUE(csv.starts_with("word,count\r\ntea,4\r\n")) << csv;

    // The folder does not exist, so the write must fail. Exactly one error in the list also shows
    // that the cancelled and the successful export reported none.
    dialogs_.saveAnswer = pathOf("no-such-folder/words.csv");
    useMenu(f.wordList->viewport(), "Export List as CSV...");
    ASSERT_EQ(dialogs_.errors.size(), 1U);
    EXPECT_NE(dialogs_.errors[0].find("no-such-folder/words.csv"), std::string::npos);
}

TEST_F(CopyExportTest, NothingToCopyOffersNothing) {
    write("empty.txt", "");
    MainWindow& f = open();
    pick("empty.txt");
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    // A known text tells an untouched clipboard apart from one that was overwritten with nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    useMenu(f.wordList->viewport(), "Copy List");
    // The entries of an empty list stay in the menu but are all disabled.
    EXPECT_EQ(entriesOfLastMenu(false).size(), 3U);
    EXPECT_TRUE(entriesOfLastMenu(true).empty());
    QTest::keyClick(f.wordList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "before");
}

TEST_F(CopyExportTest, DocumentTabCopiesTheFiguresAsShown) {
    MainWindow& f = openWithDocument();
    f.pages->setCurrentWidget(f.documentTab);
    useMenu(f.statisticsLabel, "Copy Figures"); // the label passes the click to its tab
    EXPECT_EQ(entriesOfLastMenu(true), (std::vector<std::string>{"Copy Figures"}));
    const std::string copied = clipboard();
    EXPECT_TRUE(copied.starts_with("Chars: ")) << copied;
    EXPECT_NE(copied.find("\nWords: "), std::string::npos);
    EXPECT_NE(copied.find("Syllables per word: "), std::string::npos);
    EXPECT_NE(copied.find("\nReading age: "), std::string::npos);
    EXPECT_NE(copied.find("\nReadability: "), std::string::npos);
    EXPECT_EQ(copied.find('\r'), std::string::npos);
    QString labels = f.statisticsLabel->text() + u'\n' + f.readabilityLabel->text() + u'\n';
    // The labels may hold CR LF line ends while the copied text has bare LF, so both sides are
    // brought to LF before they are compared.
    labels.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(copied, labels.toStdString());
}

TEST_F(CopyExportTest, OccurrencesCanBeSelectedAndCopied) {
    MainWindow& f = openWithDocument();
    // Looks the line up by its full text, so the test does not depend on the sort order or row
    // number.
    const QList<QListWidgetItem*> found =
        f.wordList->findItems(QStringLiteral("tea - 4"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    f.wordList->setCurrentItem(found.front());
    std::string shown;
    std::string copiedAll;
    std::string copiedSelection;
    std::vector<std::string> entries;
    // Has to exist before the click below, because the modal window keeps that click from
    // returning until it closes. Results go into the outer variables, to be checked once the
    // window is gone.
    WhileModal modal([&](QWidget* window) {
        auto* form = qobject_cast<OccurrencesWindow*>(window);
        ASSERT_NE(form, nullptr);
        shown = form->occurrenceText->toPlainText().toStdString();
        useMenu(form->occurrenceText->viewport(), "Copy All");
        // Read before any text is selected, while "Copy All" is the only enabled entry.
        entries = entriesOfLastMenu(true);
        copiedAll = clipboard();
        QTextCursor cursor = form->occurrenceText->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        form->occurrenceText->setTextCursor(cursor);
        QTest::keyClick(form->occurrenceText, Qt::Key_C, Qt::ControlModifier);
        copiedSelection = clipboard();
    });
    clickOn(f.viewOccurrencesLink);
    ASSERT_TRUE(modal.ran());
    EXPECT_EQ(entries, (std::vector<std::string>{"Copy All"})) << "nothing selected yet";
    EXPECT_EQ(copiedAll, shown + "\n");
    EXPECT_EQ(copiedSelection, "Line 1");
}

} // namespace
