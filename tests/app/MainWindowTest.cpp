// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, the file list, scanning a document, the options, Browse, and
// closing.
#include "WindowTestSupport.h"

#include "app/FileTypeFilter.h"
#include "app/SingleInstance.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>

namespace {

using Names = std::vector<std::string>;

// Three short lines: "the" four times, "cat" and "dog" three times, "ran" and "saw" twice.
const std::string CatAndDog = "The cat saw the dog.\nThe dog saw the cat; the cat ran.\n"
                              " Then the dog ran too!\n";

// Counts CRLF pairs, the separators between the lines of a figure label. Seven figures give six
// breaks and three give two, so the count also shows that no break follows the last line. The cast
// makes Qt's signed count comparable with the unsigned literals in the checks.
std::size_t lineBreaks(const QString& text) {
    return static_cast<std::size_t>(text.count(QStringLiteral("\r\n")));
}

// The defaulted comparison lets whole vectors of states be compared in one check, so a single link
// that differs fails it.
struct LinkState {
    bool visible;
    bool enabled;
    bool operator==(const LinkState&) const = default;
};

// Reads the three links in a fixed order. It asks isHidden() and not isVisible(), because a link
// on a tab page that is not in front is not visible even though nothing has hidden it; with
// isVisible() the answer would depend on the current tab.
std::vector<LinkState> links(const MainWindow& f) {
    std::vector<LinkState> states;
    for (const LinkLabel* link : {f.printReportLink, f.printerFontLink, f.viewOccurrencesLink}) {
        states.push_back({!link->isHidden(), link->isEnabled()});
    }
    return states;
}

// The three states the links take together: hidden until a document is picked, shown but disabled
// when there is nothing to act on, and enabled once a document has a word list. Each vector
// repeats one state for the three links, so a mixture equals none of them.
const std::vector<LinkState> hidden(3, {false, false});
const std::vector<LinkState> disabled(3, {true, false});
const std::vector<LinkState> enabled(3, {true, true});

using MainWindowTest = WindowTest;

// Covers what a user sees before doing anything. The two documents are written before open(),
// because the folder is listed as the window starts.
TEST_F(MainWindowTest, TheFirstStartMakesTheSettingsFileAndListsTheProgramFolder) {
    write("notes.txt", "x");
    write("Letter.htm", "x");
    MainWindow& f = open();

    // Compared byte for byte, so the order of the keys, the CRLF line ends and the final line
    // break all count. There are no Form... keys yet: the position is written when the window
    // closes.
    EXPECT_EQ(platform::readFileBytes(pathOf("Proselyn.ini")),
              "IsLBSentence=True\r\nOpenDir=" + folder() +
                  "\r\nPrintBold=False\r\nPrintFont=Arial\r\nPrintItalic=False\r\n"
                  "PrintSize=10\r\n");
    EXPECT_EQ(f.programFolder(), folder());
    EXPECT_EQ(f.settings().openDir, folder());
    EXPECT_EQ(listed(), (Names{"Letter.htm", "notes.txt"}));

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Proselyn"));
    // The designed size, or what the layout needs beyond it, and no less.
    EXPECT_GE(f.width(), 478);
    EXPECT_GE(f.height(), 280);
    // The window opens at its minimum size, so a user can enlarge it but not shrink it below what
    // the layout needs.
    EXPECT_EQ(f.size(), f.minimumSize());
    EXPECT_TRUE(f.lineBreaksEndSentences->isChecked());
    EXPECT_TRUE(f.sortAtoZ->isChecked());
    EXPECT_EQ(f.pages->currentWidget(), f.documentTab);
    EXPECT_EQ(f.statisticsLabel->text(), QString());
    EXPECT_EQ(f.readabilityLabel->text(), QString());
    // Each pane says what fills it.
    const QString hint = QStringLiteral("Select a document to measure it.");
    EXPECT_EQ(f.documentNote->text(), hint);
    // The hint is itself an entry of the word list, so an empty list counts one and not zero. It
    // must not be selectable, or it could be taken for a word.
    ASSERT_EQ(f.wordList->count(), 1);
    EXPECT_EQ(f.wordList->item(0)->text(), hint);
    EXPECT_FALSE(f.wordList->item(0)->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(links(f), hidden);
    EXPECT_TRUE(f.aboutLink->isVisible());
    EXPECT_TRUE(f.aboutLink->isEnabled());
    EXPECT_EQ(f.fileTypeFilter->count(), 9);
    EXPECT_EQ(f.fileTypeFilter->currentText(),
              QStringLiteral("All Documents (*.htm, *.html, *.rtf, *.txt, *.docx, *.odt, *.md, "
                             "*.markdown, *.epub, *.pdf)"));
    EXPECT_TRUE(dialogs_.errors.empty());
}

// The names probe the edges of the patterns: "fhtml" has no dot, "i.doc" must not match "*.docx",
// and upper-case extensions must match. Names that begin with a dot are left out despite their
// extension, and so are a folder named like a document and a link whose target is missing; a link
// to a real file is listed.
TEST_F(MainWindowTest, TheListFollowsTheChosenFilter) {
    for (const char* name :
         {"a.html", "b.htm", "REPORT.TXT", "c.rtf", "d.Txt", "e.md", "fhtml", "k.epub", "l.PDF",
          ".hidden.txt", ".hidden.rtf", "g.docx", "H.ODT", "i.doc"}) {
        write(name, "x");
    }
    std::filesystem::create_directory(pathOf("folder.txt"));
    std::filesystem::create_symlink(pathOf("c.rtf"), pathOf("link.rtf"));
    std::filesystem::create_symlink(pathOf("gone.txt"), pathOf("dangling.txt"));
    MainWindow& f = open();
    EXPECT_EQ(listed(), (Names{"a.html", "b.htm", "c.rtf", "d.Txt", "e.md", "g.docx", "H.ODT",
                               "k.epub", "l.PDF", "link.rtf", "REPORT.TXT"}));

    struct Case {
        QString filter;
        Names listed;
    };
    const Case cases[] = {
        {QStringLiteral("HTML Documents (*.htm, *.html)"), {"a.html", "b.htm"}},
        {QStringLiteral("Rich Text Format (*.rtf)"), {"c.rtf", "link.rtf"}},
        {QStringLiteral("Text Documents (*.txt)"), {"d.Txt", "REPORT.TXT"}},
        {QStringLiteral("Word Documents (*.docx)"), {"g.docx"}},
        {QStringLiteral("OpenDocument Text (*.odt)"), {"H.ODT"}},
        {QStringLiteral("Markdown Documents (*.md, *.markdown)"), {"e.md"}},
        {QStringLiteral("EPUB Books (*.epub)"), {"k.epub"}},
        {QStringLiteral("PDF Documents (*.pdf)"), {"l.PDF"}},
        {QStringLiteral("All Documents (*.htm, *.html, *.rtf, *.txt, *.docx, *.odt, *.md, "
                        "*.markdown, *.epub, *.pdf)"),
         {"a.html", "b.htm", "c.rtf", "d.Txt", "e.md", "g.docx", "H.ODT", "k.epub", "l.PDF",
          "link.rtf", "REPORT.TXT"}},
    };
    // The same window goes through the filters in turn, so each list must replace the one before.
    // Ending on "All Documents" shows that the full list comes back after a narrow one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        // findText() gives -1 for a text that is not there. The check stops the test at that
        // point, since setting -1 would clear the box and the list check would then fail for a
        // misleading reason.
        const int index = f.fileTypeFilter->findText(c.filter);
        ASSERT_GE(index, 0);
        f.fileTypeFilter->setCurrentIndex(index);
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(f.fileList->mask(), f.fileTypeFilter->mask());
    }
}

// Tests the listing function without a window. A mask is a row of patterns separated by
// semicolons, matched without regard to case. The matches of all patterns are sorted together, so
// a file matched twice has its two entries side by side. Empty patterns add nothing, as ";;*.RTF;"
// and "" show, and "?" stands for exactly one character, so "x22.log" is left out.
TEST(listMatchingFiles, EachPatternAddsItsOwnMatches) {
    TempFolder folder;
    for (const char* name : {"a.txt", "A.TXT", "b.txt", "notes.rtf", "x1.log", "x22.log"}) {
        platform::writeText(folder.file(name), "x");
    }
    struct Case {
        const char* mask;
        Names names;
    };
    const Case cases[] = {
        // names equal but for case come in the order of their bytes
        {"*.txt", {"A.TXT", "a.txt", "b.txt"}},
        {"*.txt;a*", {"A.TXT", "A.TXT", "a.txt", "a.txt", "b.txt"}}, // two patterns, two entries
        {"x?.log", {"x1.log"}},
        {"[ab].*", {"A.TXT", "a.txt", "b.txt"}},
        {";;*.RTF;", {"notes.rtf"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listMatchingFiles(folder.path(), c.mask), c.names) << c.mask;
    }
    // A folder that does not exist gives an empty list and not an exception; Browse relies on the
    // same outcome for a folder that has gone.
    EXPECT_EQ(listMatchingFiles(folder.file("missing"), "*.*"), Names{});
}

// "*.txt" and "*.TXT" match the same files because case is ignored, so each text document is
// listed twice, while "c.rtf" matches one pattern and is listed once.
TEST_F(MainWindowTest, RemovingAdjacentDuplicatesKeepsEveryNameOnce) {
    for (const char* name : {"a.txt", "b.txt", "B.TXT", "c.rtf"}) {
        write(name, "x");
    }
    MainWindow& f = open();
    f.fileList->setMask("*.txt;*.TXT;*.rtf"); // every text document matches twice
    EXPECT_EQ(listed(), (Names{"a.txt", "a.txt", "B.TXT", "B.TXT", "b.txt", "b.txt", "c.rtf"}));
    // Looking only at neighbours is enough because the list is sorted and equal names stand
    // together. The comparison must respect case, or "B.TXT" and "b.txt" would become one entry
    // and a file would be lost from the list.
    f.removeAdjacentDuplicates();
    // names that differ only in case are different files and stay
    EXPECT_EQ(listed(), (Names{"a.txt", "B.TXT", "b.txt", "c.rtf"}));

    // Browse removes them too.
    f.fileList->setMask("*.txt;*.TXT");
    // The answer is the folder already open, so the only change to see is the removal of the
    // duplicates. The mask set by hand stays in force: "c.rtf" is missing from the result.
    dialogs_.folderAnswer = folder_.path();
    clickOn(f.browseButton);
    EXPECT_EQ(listed(), (Names{"a.txt", "B.TXT", "b.txt"}));
}

// Names beyond Windows-1252 sort as themselves by the user's collation (the root one under
// LC_ALL=C): Latin, then Greek, then Cyrillic, case ignored within each. Their bytes would put
// "\u0393" before "\u03B2"; as "?" marks all of them would come before "apple".
TEST_F(MainWindowTest, GreekAndCyrillicNamesSortAmongLatinOnesByTheCollation) {
    // The order cannot come from comparing bytes: "Z" (0x5A) is below "a" (0x61), which would put
    // "Zeta" first. The Greek names begin with alpha, beta and gamma, the first an accented
    // capital that must still sort as an alpha.
    const Names sorted = {"apple.txt",
                          "Zeta.txt",
                          "\u0386\u03BB\u03C6\u03B1.txt",
                          "\u03B2\u03AE\u03C4\u03B1.txt",
                          "\u0393\u03AC\u03BC\u03BC\u03B1.txt",
                          "\u041C\u043E\u0441\u043A\u0432\u0430.txt"};
    for (const std::string& name : sorted) {
        write(name, "x");
    }
    MainWindow& f = open();
    f.fileList->setMask("*.txt");
    EXPECT_EQ(listed(), sorted);
}

// Takes three documents through one window, from a full word list to an empty file. Each scan has
// to clear what the previous one left, so the links must go from enabled to disabled and the word
// list must empty.
TEST_F(MainWindowTest, SelectingADocumentShowsItsFiguresAndWordList) {
    struct Case {
        std::string name;
        std::string text;
        QString stats;
        QString readability;
        Names words;
        std::vector<LinkState> links;
    };
    // The averages follow from the counts above them, rounded to two places: 21 words in 3
    // sentences give 7.00, 59 characters in 21 words give 2.81, and 12 syllables in 21 words give
    // 0.57. With no words or sentences to divide by, the empty file shows 0.00 and "(unknown)".
    // The word list holds only words that occur at least twice, which leaves it empty for
    // "go-home.txt".
    const Case cases[] = {
        {"cat-and-dog.txt",
         CatAndDog,
         "Chars: 59\r\nWords: 21\r\nSentences: 3\r\nSyllables: 12\r\nWords per sentence: 7.00\r\n"
         "Characters per word: 2.81\r\nSyllables per word: 0.57",
         "Reading age: 3\r\nGrade level: -1\r\nReadability: Primer",
         {"cat - 3", "dog - 3", "ran - 2", "saw - 2", "the - 4"},
         enabled},
        // no word twice: the links show, but there is nothing to act on
        {"go-home.txt",
         "Go home.\nWe ran.\n",
         "Chars: 12\r\nWords: 6\r\nSentences: 1\r\nSyllables: 4\r\nWords per sentence: 6.00\r\n"
         "Characters per word: 2.00\r\nSyllables per word: 0.67",
         "Reading age: 4\r\nGrade level: 0\r\nReadability: Primer",
         {},
         disabled},
        {"empty.txt",
         "",
         "Chars: 0\r\nWords: 0\r\nSentences: 0\r\nSyllables: 0\r\nWords per sentence: 0.00\r\n"
         "Characters per word: 0.00\r\nSyllables per word: 0.00",
         "Reading age: 0\r\nGrade level: 0\r\nReadability: (unknown)",
         {},
         disabled},
    };
    for (const Case& c : cases) {
        write(c.name, c.text);
    }
    MainWindow& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // a scan starts on the statistics tab with "A to Z", wherever the user left them
        f.pages->setCurrentWidget(f.wordFrequencyTab);
        f.sortByFrequency->setChecked(true);

        pick(c.name);
        EXPECT_EQ(f.statisticsLabel->text(), c.stats);
        EXPECT_EQ(lineBreaks(f.statisticsLabel->text()), 6u);
        EXPECT_EQ(f.readabilityLabel->text(), c.readability);
        EXPECT_EQ(lineBreaks(f.readabilityLabel->text()), 2u);
        EXPECT_EQ(linesOf(f.wordList), c.words);
        EXPECT_EQ(links(f), c.links);
        EXPECT_EQ(f.pages->currentWidget(), f.documentTab);
        EXPECT_TRUE(f.sortAtoZ->isChecked());
        EXPECT_EQ(f.documentPath(), pathOf(c.name));
        // Qt keeps override cursors on a stack, so a null pointer means that every one set during
        // the scan has been taken off again.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    }
    EXPECT_TRUE(dialogs_.errors.empty());
}

// A NUL byte still ends a plain text, and the Document tab says where, without a box.
TEST_F(MainWindowTest, ATextEndedByANulSaysSoOnTheDocumentTab) {
    using namespace std::string_literals;
    // Its bytes as they are (write() keeps the text only up to the NUL).
    platform::writeBytes(pathOf("nul.txt"), "Go home.\nWe ran.\n\0Hidden words. Hidden words.\n"s);
    // The same text as the part of "nul.txt" before its NUL, but with nothing after it. Picked
    // second, it shows that the note goes away with the next document.
    write("plain.txt", "Go home.\nWe ran.\n");
    MainWindow& f = open();
    pick("nul.txt");
    // "Go home." and its line feed take 9 bytes and "We ran." with its own takes 8, so they fill
    // offsets 0 to 16 and the NUL is at 17.
    EXPECT_EQ(f.documentNote->text(), QStringLiteral("Text ends at a NUL byte at offset 17."));
    EXPECT_TRUE(f.statisticsLabel->text().startsWith(QStringLiteral("Chars: 12\r\nWords: 6\r\n")))
        << "nothing behind the NUL counts";
    pick("plain.txt");
    EXPECT_EQ(f.documentNote->text(), QString());
    EXPECT_TRUE(dialogs_.errors.empty());
}

// The scan leaves the Document tab in front, so the test brings the word list's tab forward before
// it clicks the buttons there.
TEST_F(MainWindowTest, TheRadioButtonsSwitchTheWordList) {
    write("cat-and-dog.txt", CatAndDog);
    MainWindow& f = open();
    pick("cat-and-dog.txt");
    f.pages->setCurrentWidget(f.wordFrequencyTab);

    clickOn(f.sortByFrequency);
    // Words with equal counts come in reverse alphabetical order: "dog" before "cat" and "saw"
    // before "ran". The result is therefore not just the A to Z list turned round, nor one with
    // ties left in A to Z order.
    EXPECT_EQ(linesOf(f.wordList), (Names{"the - 4", "dog - 3", "cat - 3", "saw - 2", "ran - 2"}));
    clickOn(f.sortAtoZ);
    EXPECT_EQ(linesOf(f.wordList), (Names{"cat - 3", "dog - 3", "ran - 2", "saw - 2", "the - 4"}));
}

// The tail is 12 characters: 1,999,989 + 12 = 2,000,001. The limit applies to the length with the
// tail, while the figure for "Chars" leaves the tail out and shows 1999989.
TEST_F(MainWindowTest, ADocumentTooLargeShowsItsFiguresButNoWordList) {
    // 2,000,001 characters once the working copy's tail is added: one over the limit
    write("big.txt", std::string(1'999'989, 'x'));
    write("small.txt", CatAndDog);
    MainWindow& f = open();
    pick("big.txt");

    // The message stands in the list in place of words. Neither sort order may replace it or sort
    // it away, and the links are disabled as they are for a document without repeated words.
    const Names tooLarge{"(file too large)"};
    EXPECT_TRUE(
        f.statisticsLabel->text().startsWith(QStringLiteral("Chars: 1999989\r\nWords: 1\r\n")));
    EXPECT_EQ(linesOf(f.wordList), tooLarge);
    EXPECT_EQ(links(f), disabled);
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    clickOn(f.sortByFrequency);
    EXPECT_EQ(linesOf(f.wordList), tooLarge);
    clickOn(f.sortAtoZ);
    EXPECT_EQ(linesOf(f.wordList), tooLarge);

    // the next document is measured as usual
    pick("small.txt");
    EXPECT_EQ(f.wordList->count(), 5);
    EXPECT_EQ(links(f), enabled);
}

// Clicking the option changes the setting at once but leaves the figures on display alone; they
// change when a document is next picked.
TEST_F(MainWindowTest, TheLineBreakOptionCountsFromTheNextScanOn) {
    write("cat-and-dog.txt", CatAndDog);
    MainWindow& f = open();
    pick("cat-and-dog.txt");
    const QString before = f.statisticsLabel->text();
    ASSERT_TRUE(before.contains(QStringLiteral("Sentences: 3")));

    clickOn(f.lineBreaksEndSentences);
    EXPECT_FALSE(f.settings().lineBreaksEndSentences);
    EXPECT_EQ(f.statisticsLabel->text(), before) << "nothing is scanned again";

    // Picking the entry that is already selected must scan again, or the new option could not be
    // applied to the current document. More than the sentence count moves: "Chars" goes from 59 to
    // 57 and "Words" from 21 to 22, so the averages become 22 / 1 = 22.00, 57 / 22 = 2.59 and 12 /
    // 22 = 0.55.
    pick("cat-and-dog.txt"); // the selected entry again
    EXPECT_EQ(f.statisticsLabel->text(),
              QStringLiteral("Chars: 57\r\nWords: 22\r\nSentences: 1\r\nSyllables: 12\r\n"
                             "Words per sentence: 22.00\r\nCharacters per word: 2.59\r\n"
                             "Syllables per word: 0.55"));
    EXPECT_EQ(
        f.readabilityLabel->text(),
        QStringLiteral("Reading age: 8\r\nGrade level: 4\r\nReadability: Young adult fiction"));

    clickOn(f.lineBreaksEndSentences);
    EXPECT_TRUE(f.settings().lineBreaksEndSentences);
}

// Tries the four outcomes of the folder dialog in one window: cancelled, a folder without
// documents, a folder that is missing, and one with documents. The successful one comes last, so
// that the saved folder stays the starting one through the others.
TEST_F(MainWindowTest, BrowseChangesTheFolderOnlyWhenItHoldsDocuments) {
    write("start.txt", "x");
    write("docs/one.rtf", "x");
    write("docs/Two.txt", "x");
    std::filesystem::create_directory(pathOf("empty"));
    write("empty/notes.log", "x");
    MainWindow& f = open();

    // cancelled: nothing changes
    dialogs_.folderAnswer = std::nullopt;
    clickOn(f.browseButton);
    EXPECT_EQ(dialogs_.browsedFrom, Names{folder()});
    EXPECT_EQ(dialogs_.browseTitle, "Please select a folder.");
    EXPECT_EQ(listed(), Names{"start.txt"});
    EXPECT_EQ(f.settings().openDir, folder());

    // a folder without documents: an empty list, and the folder stays the old one
    dialogs_.folderAnswer = pathOf("empty");
    clickOn(f.browseButton);
    // The list and the setting part here: the list shows the chosen folder, which has nothing to
    // offer, while the setting still names the old one. "notes.log" is in the folder but matches
    // no document pattern.
    EXPECT_EQ(listed(), Names{});
    EXPECT_EQ(f.settings().openDir, folder());

    // a folder that has gone
    dialogs_.folderAnswer = pathOf("missing");
    clickOn(f.browseButton);
    EXPECT_EQ(listed(), Names{});
    EXPECT_EQ(f.settings().openDir, folder());

    dialogs_.folderAnswer = pathOf("docs");
    clickOn(f.browseButton);
    // Each of the four dialogs started from the original folder. A start from "empty" or "missing"
    // would mean that a failed choice had been remembered.
    EXPECT_EQ(dialogs_.browsedFrom, (Names{folder(), folder(), folder(), folder()}));
    EXPECT_EQ(listed(), (Names{"one.rtf", "Two.txt"}));
    // The dialog's answer has no slash at the end; the setting gets one.
    EXPECT_EQ(f.settings().openDir, pathOf("docs") + "/");
    EXPECT_TRUE(dialogs_.errors.empty());

    f.close();
    const platform::Lines settings = platform::readLines(pathOf("Proselyn.ini"));
    EXPECT_NE(std::find(settings.begin(), settings.end(), "OpenDir=" + pathOf("docs") + "/"),
              settings.end());
}

// The option is changed before closing so that the file must show a value other than the default.
// The check that the working copy exists comes first, since its absence after closing would
// otherwise prove nothing.
TEST_F(MainWindowTest, ClosingDeletesTheWorkingCopyAndKeepsSettingsAndPosition) {
    write("cat-and-dog.txt", CatAndDog);
    MainWindow& f = open();
    pick("cat-and-dog.txt");
    clickOn(f.lineBreaksEndSentences);
    ASSERT_TRUE(platform::fileExists(pathOf("rawdoc.txt")));

    EXPECT_TRUE(f.close());
    EXPECT_FALSE(platform::pathExists(pathOf("rawdoc.txt")));
    // Taken with the frame, title bar included, because those are the numbers the settings hold.
    // Reading it after close() works because the window object still exists and keeps its last
    // geometry.
    const QRect bounds = f.frameGeometry();
    EXPECT_EQ(platform::readLines(pathOf("Proselyn.ini")),
              (platform::Lines{"FormHeight=" + std::to_string(bounds.height()),
                               "FormLeft=" + std::to_string(bounds.x()), "FormScreenWidth=800",
                               "FormTop=" + std::to_string(bounds.y()),
                               "FormWidth=" + std::to_string(bounds.width()), "IsLBSentence=False",
                               "OpenDir=" + folder(), "PrintBold=False", "PrintFont=Arial",
                               "PrintItalic=False", "PrintSize=10"}));
    EXPECT_TRUE(dialogs_.errors.empty());

    // the window going away later writes nothing more
    platform::deleteFile(pathOf("Proselyn.ini"));
    // Destroys the window after its settings file has been deleted. If the destructor saved the
    // settings a second time, the file would be back.
    form_.reset();
    EXPECT_FALSE(platform::pathExists(pathOf("Proselyn.ini")));
}

// The working copy is written after the figures show; closing at once waits for that write, so
// it cannot bring the file back, nor leave half of it behind.
TEST_F(MainWindowTest, ClosingAsTheFiguresShowLeavesNoWorkingCopy) {
    // 40,000 lines of 46 bytes make 1,840,000 bytes: long enough for writing the copy to take
    // noticeable time, yet under the size at which the word list is refused.
    std::string text;
    for (int i = 0; i < 40'000; ++i) {
        text += "The cat saw the dog, and the dog saw the cat.\n";
    }
    write("long.txt", text);
    MainWindow& f = open();
    click("long.txt");
    // Waits only for the measuring to end, not for the copy to be written, and closes straight
    // after. Waiting for anything more here would let the write finish and leave the case
    // untested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.measuringDocument(); }, 30'000));
    EXPECT_TRUE(f.close());
    // Gives a write that outlived the window time to show itself in the folder.
    QTest::qWait(200);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is iterated in no particular order, so the names are sorted before comparing; by
    // bytes the capital "P" comes before "l". Comparing the whole folder also catches a temporary
    // file left under some other name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Proselyn.ini", "long.txt"}));
    EXPECT_TRUE(dialogs_.errors.empty());
}

// The file holds only some of the keys, so it also shows that a position is restored without
// FormScreenWidth. The numbers are those of the frame, the same ones that closing writes.
TEST_F(MainWindowTest, TheSavedPositionIsRestoredWhenTheWindowFirstShows) {
    write("Proselyn.ini", "FormHeight=400\r\nFormLeft=40\r\nFormTop=50\r\nFormWidth=640\r\n"
                          "IsLBSentence=False\r\nPrintSize=12\r\n");
    MainWindow& f = open();
    EXPECT_EQ(f.frameGeometry(), QRect(40, 50, 640, 400));
    EXPECT_FALSE(f.lineBreaksEndSentences->isChecked());
    EXPECT_EQ(f.settings().printSize, 12);
}

// Goes from an unreadable document to a vanished one to a good one in the same window. The last
// shows that the earlier failure left nothing behind that blocks a scan.
TEST_F(MainWindowTest, ADocumentThatCannotBeReadIsReportedAndTheProgramGoesOn) {
    write("good.txt", CatAndDog);
    write("x.txt", "x");
    write("vanished.txt", "x");
    MainWindow& f = open();
    // The names must be in the list before the files change. The list is not read again in
    // between, which is what lets the test pick entries whose files are no longer there.
    ASSERT_EQ(listed(), (Names{"good.txt", "vanished.txt", "x.txt"}));
    // between listing and picking, x.txt becomes a folder and vanished.txt goes
    platform::deleteFile(pathOf("x.txt"));
    std::filesystem::create_directory(pathOf("x.txt"));
    platform::deleteFile(pathOf("vanished.txt"));

    pick("x.txt");
    // The count is asserted, not just expected, because the next lines index the vector and would
    // read past its end if no error had come.
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_NE(dialogs_.errors[0].find(pathOf("x.txt")), std::string::npos) << dialogs_.errors[0];
    EXPECT_NE(dialogs_.errors[0].find("Is a directory"), std::string::npos);
    // the rest of the command was skipped: an emptied window, nothing to act on
    EXPECT_EQ(f.statisticsLabel->text(), QString());
    // Disabled and not hidden: once a document has been picked the links stay on show, even when
    // reading it failed.
    EXPECT_EQ(links(f), disabled);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // a vanished document is no error: it has nothing in it
    pick("vanished.txt");
    EXPECT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_TRUE(f.statisticsLabel->text().startsWith(QStringLiteral("Chars: 0\r\n")));

    pick("good.txt");
    EXPECT_TRUE(f.statisticsLabel->text().startsWith(QStringLiteral("Chars: 59\r\n")));
    EXPECT_EQ(links(f), enabled);
}

// The program folder does not exist, so the settings can be neither read nor created. One error is
// reported at the start and one at closing, and none for the working copy, which cannot be written
// either.
TEST_F(MainWindowTest, SettingsThatCannotBeKeptAreReportedAndTheWindowStillOpens) {
    write("docs/a.txt", " Go home. Go home.\n");
    MainWindow& f = open(pathOf("missing-folder"));
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_NE(dialogs_.errors[0].find(pathOf("missing-folder") + "/Proselyn.ini"),
              std::string::npos)
        << dialogs_.errors[0];
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(listed(), Names{}); // the steps after the settings did not run
    EXPECT_TRUE(f.aboutLink->isVisible());

    // the program goes on: Browse still works
    dialogs_.folderAnswer = pathOf("docs");
    clickOn(f.browseButton);
    EXPECT_EQ(listed(), Names{"a.txt"});
    // and with no folder for the working copy a document shows its figures and word lists,
    // which never needed the copy
    pick("a.txt");
    EXPECT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_FALSE(f.statisticsLabel->text().startsWith(QStringLiteral("Chars: 0\r\n")));
    EXPECT_EQ(linesOf(f.wordList), (Names{"go - 2", "home - 2"}));
    // The program must not create its folder on the way, neither for the settings nor for the
    // working copy.
    EXPECT_FALSE(std::filesystem::exists(pathOf("missing-folder")));

    // and closing reports that the settings cannot be written
    f.close();
    ASSERT_EQ(dialogs_.errors.size(), 2u);
    EXPECT_NE(dialogs_.errors[1].find("Proselyn.ini"), std::string::npos) << dialogs_.errors[1];
}

// Calls the hand-over handler directly, so no second process is needed. The signal reaches the
// window within the call, which is why its state can be checked right after it.
TEST_F(MainWindowTest, ALaterStartBringsTheWindowBack) {
    MainWindow& f = open();
    f.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(f.isMinimized());

    SingleInstance guard; // not started: only its hand-over handling is used
    // The window is the context object of the connection, so Qt drops the connection when the
    // window is destroyed.
    QObject::connect(&guard, &SingleInstance::handOverReceived, &f,
                     &MainWindow::restoreAndBringToFront);
    EXPECT_EQ(guard.receiveHandOver({}), 1);
    EXPECT_FALSE(f.isMinimized());
    EXPECT_TRUE(f.isVisible());

    // The guard outlives the window here. The second hand-over must still be answered with 1
    // although nobody is connected any more.
    form_.reset();
    // no call may reach a window that has gone
    EXPECT_EQ(guard.receiveHandOver({}), 1);
}

// Two fonts are kept apart. The window's own printFont starts as "MS Sans Serif", while the dialog
// is offered the font from the settings, Arial at 10 points. A choice goes into both.
TEST_F(MainWindowTest, ThePrinterFontLinkKeepsTheChoiceInTheSettings) {
    write("cat-and-dog.txt", CatAndDog);
    MainWindow& f = open();
    pick("cat-and-dog.txt");
    EXPECT_EQ(f.printFont.family(), QStringLiteral("MS Sans Serif"));

    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    // Underlining is not among the print keys of the settings file, which hold name, size, bold
    // and italic. It is set here to show that the window's font keeps the whole choice.
    chosen.setUnderline(true);
    dialogs_.fontAnswer = chosen;
    clickOn(f.printerFontLink);
    ASSERT_TRUE(dialogs_.fontOffered);
    EXPECT_EQ(dialogs_.fontOffered->family(), QStringLiteral("Arial"));
    EXPECT_EQ(dialogs_.fontOffered->pointSize(), 10);
    EXPECT_EQ(f.settings().printFont, "DejaVu Serif");
    EXPECT_EQ(f.settings().printSize, 14);
    EXPECT_TRUE(f.settings().printBold);
    EXPECT_FALSE(f.settings().printItalic);
    EXPECT_EQ(f.printFont, chosen);

    // printing asks for a printer; cancelled, nothing else happens
    clickOn(f.printReportLink);
    EXPECT_EQ(dialogs_.printDialogs, 1);
    EXPECT_TRUE(dialogs_.information.empty());
    EXPECT_TRUE(dialogs_.errors.empty());
}

// A temporary is recognised by its whole shape: a leading dot, the name of one of the program's
// files, a dot and six characters. "toolong7" has eight and "rawdoc.txt.a1B2c3" lacks the leading
// dot, so both stay. A looser pattern would delete files of the user's.
TEST_F(MainWindowTest, TheStartRemovesTemporariesAKilledCopyLeftAndNothingElse) {
    write(".rawdoc.txt.a1B2c3", "half a document");
    write(".Proselyn.ini.Zz9yX8", "half the settings");
    write(".rawdoc.txt.toolong7", "not one of ours");
    write("rawdoc.txt.a1B2c3", "not one of ours");
    open();
    EXPECT_FALSE(std::filesystem::exists(pathOf(".rawdoc.txt.a1B2c3")));
    EXPECT_FALSE(std::filesystem::exists(pathOf(".Proselyn.ini.Zz9yX8")));
    EXPECT_TRUE(std::filesystem::exists(pathOf(".rawdoc.txt.toolong7")));
    EXPECT_TRUE(std::filesystem::exists(pathOf("rawdoc.txt.a1B2c3")));
}

// "a.txt" is picked first, so that a change of selection or a new scan would show as "b.txt" in
// the checks at the end.
TEST_F(MainWindowTest, ARightClickOpensTheMenuWithoutMeasuringTheEntryUnderThePointer) {
    write("a.txt", "The first document. It has words.");
    write("b.txt", "The second document. It has words too.");
    MainWindow& f = open();
    pick("a.txt");
    // The press and release of the right button, then the menu request the platform sends.
    QWidget* viewport = f.fileList->viewport();
    const QPoint second = f.fileList->visualItemRect(f.fileList->item(1)).center();
    QTest::mouseClick(viewport, Qt::RightButton, {}, second);
    // A simulated click does not bring a menu request with it, so the test builds the event
    // itself. It goes to the viewport, which receives the mouse events of a list, with the
    // position in both local and screen coordinates.
    QContextMenuEvent request(QContextMenuEvent::Mouse, second, viewport->mapToGlobal(second));
    QApplication::sendEvent(viewport, &request);
    ASSERT_EQ(dialogs_.menus.size(), 1U);
    EXPECT_EQ(dialogs_.menus[0].at(0).text, "Compare Documents...");
    EXPECT_EQ(f.fileList->fileName(), pathOf("a.txt"));
    EXPECT_EQ(f.documentPath(), pathOf("a.txt"));
}

// The closed box is narrower than its longest entry, so the full text has to be available
// elsewhere: in the tooltip, which follows the current entry, and in the list that opens.
TEST_F(MainWindowTest, TheFileTypeBoxKeepsItsSizeAndShowsWholeEntriesElsewhere) {
    MainWindow& f = open();
    const QString all = QStringLiteral("All Documents (*.htm, *.html, *.rtf, *.txt, *.docx, *.odt, "
                                       "*.md, *.markdown, *.epub, *.pdf)");
    EXPECT_EQ(f.fileTypeFilter->width(), f.fileList->width()) << "not the longest entry's width";
    EXPECT_EQ(f.fileTypeFilter->toolTip(), all);
    f.fileTypeFilter->setCurrentIndex(2);
    EXPECT_EQ(f.fileTypeFilter->toolTip(), QStringLiteral("Rich Text Format (*.rtf)"));

    // The list that opens is wide enough for the longest entry, and each entry says itself.
    f.fileTypeFilter->showPopup();
    QAbstractItemView* list = f.fileTypeFilter->view();
    // The list is measured only once it is on screen, since its width is not settled before then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QModelIndex first = list->model()->index(0, 0);
    // Measures the viewport and not the whole list, because a frame or scroll bar takes room that
    // the text cannot use. The width needed is worked out in the list's own font.
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(all));
    EXPECT_EQ(first.data(Qt::ToolTipRole).toString(), all);
    f.fileTypeFilter->hidePopup();
}

} // namespace
