// The main window: start-up, the file list, scanning a document, the options, Browse, and
// closing.
#include "WindowTestSupport.h"

#include "app/FileListBox.h"
#include "app/FilterComboBox.h"
#include "app/InstanceManager.h"
#include "controls/HotLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

// Three short lines: "the" four times, "cat" and "dog" three times, "ran" and "saw" twice.
const std::string CatAndDog = "The cat saw the dog.\nThe dog saw the cat; the cat ran.\n"
                              " Then the dog ran too!\n";

std::size_t LineBreaks(const QString& text) {
    return static_cast<std::size_t>(text.count(QStringLiteral("\r\n")));
}

struct LinkState {
    bool visible;
    bool enabled;
    bool operator==(const LinkState&) const = default;
};

std::vector<LinkState> Links(const TForm1& f) {
    std::vector<LinkState> states;
    for (const THotLabel* link : {f.hbPrintProselyn, f.hbPrinterFont, f.hbViewOccurrences}) {
        states.push_back({!link->isHidden(), link->isEnabled()});
    }
    return states;
}

const std::vector<LinkState> Hidden(3, {false, false});
const std::vector<LinkState> Disabled(3, {true, false});
const std::vector<LinkState> Enabled(3, {true, true});

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, TheFirstStartMakesTheSettingsFileAndListsTheProgramFolder) {
    Write("notes.txt", "x");
    Write("Letter.htm", "x");
    TForm1& f = Open();

    EXPECT_EQ(platform::ReadFileBytes(PathOf("Proselyn.ini")),
              "IsLBSentence=True\r\nOpenDir=" + Folder() +
                  "\r\nPrintBold=False\r\nPrintFont=Arial\r\nPrintItalic=False\r\n"
                  "PrintSize=10\r\n");
    EXPECT_EQ(ProgramFolder, Folder());
    EXPECT_EQ(OpenDir, Folder());
    EXPECT_EQ(Listed(), (Names{"Letter.htm", "notes.txt"}));

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Proselyn"));
    EXPECT_EQ(f.size(), QSize(478, 280));
    EXPECT_TRUE(f.cbIsLBSentence->isChecked());
    EXPECT_TRUE(f.rbAtoZ->isChecked());
    EXPECT_EQ(f.PageControl1->currentWidget(), f.tsStats);
    EXPECT_EQ(f.lblStats->text(), QString());
    EXPECT_EQ(f.lblReadability->text(), QString());
    EXPECT_EQ(f.lbWords->count(), 0);
    EXPECT_EQ(Links(f), Hidden);
    EXPECT_TRUE(f.HotLabel1->isVisible());
    EXPECT_TRUE(f.HotLabel1->isEnabled());
    EXPECT_EQ(f.FilterComboBox1->count(), 4);
    EXPECT_EQ(f.FilterComboBox1->currentText(),
              QStringLiteral("All Documents (*.htm, *.html, *.rtf, *.txt)"));
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(MainWindowTest, TheListFollowsTheChosenFilter) {
    for (const char* name : {"a.html", "b.htm", "REPORT.TXT", "c.rtf", "d.Txt", "e.md", "fhtml",
                             ".hidden.txt", ".hidden.rtf"}) {
        Write(name, "x");
    }
    std::filesystem::create_directory(PathOf("folder.txt"));
    std::filesystem::create_symlink(PathOf("c.rtf"), PathOf("link.rtf"));
    std::filesystem::create_symlink(PathOf("gone.txt"), PathOf("dangling.txt"));
    TForm1& f = Open();
    EXPECT_EQ(Listed(), (Names{"a.html", "b.htm", "c.rtf", "d.Txt", "link.rtf", "REPORT.TXT"}));

    struct Case {
        QString filter;
        Names listed;
    };
    const Case cases[] = {
        {QStringLiteral("HTML Documents (*.htm, *.html)"), {"a.html", "b.htm"}},
        {QStringLiteral("Rich Text Format (*.rtf)"), {"c.rtf", "link.rtf"}},
        {QStringLiteral("Text Documetns (*.txt)"), {"d.Txt", "REPORT.TXT"}},
        {QStringLiteral("All Documents (*.htm, *.html, *.rtf, *.txt)"),
         {"a.html", "b.htm", "c.rtf", "d.Txt", "link.rtf", "REPORT.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        const int index = f.FilterComboBox1->findText(c.filter);
        ASSERT_GE(index, 0);
        f.FilterComboBox1->setCurrentIndex(index);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(f.lbFiles->Mask(), f.FilterComboBox1->Mask());
    }
}

TEST(ListMatchingFiles, EachPatternAddsItsOwnMatches) {
    TempFolder folder;
    for (const char* name : {"a.txt", "A.TXT", "b.txt", "notes.rtf", "x1.log", "x22.log"}) {
        platform::WriteText(folder.file(name), "x");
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
        EXPECT_EQ(ListMatchingFiles(folder.path(), c.mask), c.names) << c.mask;
    }
    EXPECT_EQ(ListMatchingFiles(folder.file("missing"), "*.*"), Names{});
}

TEST_F(MainWindowTest, RemovingAdjacentDuplicatesKeepsEveryNameOnce) {
    for (const char* name : {"a.txt", "b.txt", "B.TXT", "c.rtf"}) {
        Write(name, "x");
    }
    TForm1& f = Open();
    f.lbFiles->SetMask("*.txt;*.TXT;*.rtf"); // every text document matches twice
    EXPECT_EQ(Listed(), (Names{"a.txt", "a.txt", "B.TXT", "B.TXT", "b.txt", "b.txt", "c.rtf"}));
    f.RemoveAdjacentDuplicates();
    // names that differ only in case are different files and stay
    EXPECT_EQ(Listed(), (Names{"a.txt", "B.TXT", "b.txt", "c.rtf"}));

    // Browse removes them too.
    f.lbFiles->SetMask("*.txt;*.TXT");
    dialogs_.folderAnswer = folder_.path();
    ClickOn(f.sbBrowse);
    EXPECT_EQ(Listed(), (Names{"a.txt", "B.TXT", "b.txt"}));
}

TEST_F(MainWindowTest, SelectingADocumentShowsItsFiguresAndWordList) {
    struct Case {
        std::string name;
        std::string text;
        QString stats;
        QString readability;
        Names words;
        std::vector<LinkState> links;
    };
    const Case cases[] = {
        {"cat-and-dog.txt",
         CatAndDog,
         "Chars: 59\r\nWords: 21\r\nSentences: 3\r\nSyllables: 12\r\nWords per sentence: 7.00\r\n"
         "Characters per word: 2.81\r\nSyllables per word: 0.57",
         "Reading age: 3\r\nGrade level: -1\r\nReadability: Primer",
         {"cat - 3", "dog - 3", "ran - 2", "saw - 2", "the - 4"},
         Enabled},
        // no word twice: the links show, but there is nothing to act on
        {"go-home.txt",
         "Go home.\nWe ran.\n",
         "Chars: 12\r\nWords: 6\r\nSentences: 1\r\nSyllables: 4\r\nWords per sentence: 6.00\r\n"
         "Characters per word: 2.00\r\nSyllables per word: 0.67",
         "Reading age: 4\r\nGrade level: 0\r\nReadability: Primer",
         {},
         Disabled},
        {"empty.txt",
         "",
         "Chars: 0\r\nWords: 0\r\nSentences: 0\r\nSyllables: 0\r\nWords per sentence: 0.00\r\n"
         "Characters per word: 0.00\r\nSyllables per word: 0.00",
         "Reading age: 0\r\nGrade level: 0\r\nReadability: (unknown)",
         {},
         Disabled},
    };
    for (const Case& c : cases) {
        Write(c.name, c.text);
    }
    TForm1& f = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // a scan starts on the statistics tab with "A to Z", wherever the user left them
        f.PageControl1->setCurrentWidget(f.tsFrequency);
        f.RadioButton1->setChecked(true);

        Pick(c.name);
        EXPECT_EQ(f.lblStats->text(), c.stats);
        EXPECT_EQ(LineBreaks(f.lblStats->text()), 6u);
        EXPECT_EQ(f.lblReadability->text(), c.readability);
        EXPECT_EQ(LineBreaks(f.lblReadability->text()), 2u);
        EXPECT_EQ(LinesOf(f.lbWords), c.words);
        EXPECT_EQ(Links(f), c.links);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.tsStats);
        EXPECT_TRUE(f.rbAtoZ->isChecked());
        EXPECT_EQ(DocumentPath, PathOf(c.name));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    }
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(MainWindowTest, TheRadioButtonsSwitchTheWordList) {
    Write("cat-and-dog.txt", CatAndDog);
    TForm1& f = Open();
    Pick("cat-and-dog.txt");
    f.PageControl1->setCurrentWidget(f.tsFrequency);

    ClickOn(f.RadioButton1);
    EXPECT_EQ(LinesOf(f.lbWords), (Names{"the - 4", "dog - 3", "cat - 3", "saw - 2", "ran - 2"}));
    ClickOn(f.rbAtoZ);
    EXPECT_EQ(LinesOf(f.lbWords), (Names{"cat - 3", "dog - 3", "ran - 2", "saw - 2", "the - 4"}));
}

TEST_F(MainWindowTest, ADocumentTooLargeShowsItsFiguresButNoWordList) {
    // 2,000,001 characters once the working copy's tail is added: one over the limit
    Write("big.txt", std::string(1'999'989, 'x'));
    Write("small.txt", CatAndDog);
    TForm1& f = Open();
    Pick("big.txt");

    const Names tooLarge{"(file too large)"};
    EXPECT_TRUE(f.lblStats->text().startsWith(QStringLiteral("Chars: 1999989\r\nWords: 1\r\n")));
    EXPECT_EQ(LinesOf(f.lbWords), tooLarge);
    EXPECT_EQ(Links(f), Disabled);
    f.PageControl1->setCurrentWidget(f.tsFrequency);
    ClickOn(f.RadioButton1);
    EXPECT_EQ(LinesOf(f.lbWords), tooLarge);
    ClickOn(f.rbAtoZ);
    EXPECT_EQ(LinesOf(f.lbWords), tooLarge);

    // the next document is measured as usual
    Pick("small.txt");
    EXPECT_EQ(f.lbWords->count(), 5);
    EXPECT_EQ(Links(f), Enabled);
}

TEST_F(MainWindowTest, TheLineBreakOptionCountsFromTheNextScanOn) {
    Write("cat-and-dog.txt", CatAndDog);
    TForm1& f = Open();
    Pick("cat-and-dog.txt");
    const QString before = f.lblStats->text();
    ASSERT_TRUE(before.contains(QStringLiteral("Sentences: 3")));

    ClickOn(f.cbIsLBSentence);
    EXPECT_FALSE(IsLBSentence);
    EXPECT_EQ(f.lblStats->text(), before) << "nothing is scanned again";

    Pick("cat-and-dog.txt"); // the selected entry again
    EXPECT_EQ(f.lblStats->text(),
              QStringLiteral("Chars: 57\r\nWords: 22\r\nSentences: 1\r\nSyllables: 12\r\n"
                             "Words per sentence: 22.00\r\nCharacters per word: 2.59\r\n"
                             "Syllables per word: 0.55"));
    EXPECT_EQ(
        f.lblReadability->text(),
        QStringLiteral("Reading age: 8\r\nGrade level: 4\r\nReadability: Young adult fiction"));

    ClickOn(f.cbIsLBSentence);
    EXPECT_TRUE(IsLBSentence);
}

TEST_F(MainWindowTest, BrowseChangesTheFolderOnlyWhenItHoldsDocuments) {
    Write("start.txt", "x");
    Write("docs/one.rtf", "x");
    Write("docs/Two.txt", "x");
    std::filesystem::create_directory(PathOf("empty"));
    Write("empty/readme.md", "x");
    TForm1& f = Open();

    // cancelled: nothing changes
    dialogs_.folderAnswer = std::nullopt;
    ClickOn(f.sbBrowse);
    EXPECT_EQ(dialogs_.browsedFrom, Names{Folder()});
    EXPECT_EQ(dialogs_.browseTitle, "Please select a folder.");
    EXPECT_EQ(Listed(), Names{"start.txt"});
    EXPECT_EQ(OpenDir, Folder());

    // a folder without documents: an empty list, and the folder stays the old one
    dialogs_.folderAnswer = PathOf("empty");
    ClickOn(f.sbBrowse);
    EXPECT_EQ(Listed(), Names{});
    EXPECT_EQ(OpenDir, Folder());

    // a folder that has gone
    dialogs_.folderAnswer = PathOf("missing");
    ClickOn(f.sbBrowse);
    EXPECT_EQ(Listed(), Names{});
    EXPECT_EQ(OpenDir, Folder());

    dialogs_.folderAnswer = PathOf("docs");
    ClickOn(f.sbBrowse);
    EXPECT_EQ(dialogs_.browsedFrom, (Names{Folder(), Folder(), Folder(), Folder()}));
    EXPECT_EQ(Listed(), (Names{"one.rtf", "Two.txt"}));
    EXPECT_EQ(OpenDir, PathOf("docs") + "/");
    EXPECT_TRUE(dialogs_.errors.empty());

    f.close();
    const platform::Lines settings = platform::ReadLines(PathOf("Proselyn.ini"));
    EXPECT_NE(std::find(settings.begin(), settings.end(), "OpenDir=" + PathOf("docs") + "/"),
              settings.end());
}

TEST_F(MainWindowTest, ClosingDeletesTheWorkingCopyAndKeepsSettingsAndPosition) {
    Write("cat-and-dog.txt", CatAndDog);
    TForm1& f = Open();
    Pick("cat-and-dog.txt");
    ClickOn(f.cbIsLBSentence);
    ASSERT_TRUE(platform::FileExists(PathOf("rawdoc.txt")));

    EXPECT_TRUE(f.close());
    EXPECT_FALSE(platform::PathExists(PathOf("rawdoc.txt")));
    const QRect bounds = f.frameGeometry();
    EXPECT_EQ(platform::ReadLines(PathOf("Proselyn.ini")),
              (platform::Lines{"FormHeight=" + std::to_string(bounds.height()),
                               "FormLeft=" + std::to_string(bounds.x()),
                               "FormTop=" + std::to_string(bounds.y()),
                               "FormWidth=" + std::to_string(bounds.width()), "IsLBSentence=False",
                               "OpenDir=" + Folder(), "PrintBold=False", "PrintFont=Arial",
                               "PrintItalic=False", "PrintSize=10"}));
    EXPECT_TRUE(dialogs_.errors.empty());

    // the window going away later writes nothing more
    platform::DeleteFile(PathOf("Proselyn.ini"));
    form_.reset();
    EXPECT_FALSE(platform::PathExists(PathOf("Proselyn.ini")));
}

TEST_F(MainWindowTest, TheSavedPositionIsRestoredWhenTheWindowFirstShows) {
    Write("Proselyn.ini", "FormHeight=300\r\nFormLeft=40\r\nFormTop=50\r\nFormWidth=520\r\n"
                          "IsLBSentence=False\r\nPrintSize=12\r\n");
    TForm1& f = Open();
    EXPECT_EQ(f.frameGeometry(), QRect(40, 50, 520, 300));
    EXPECT_FALSE(f.cbIsLBSentence->isChecked());
    EXPECT_EQ(PrintSize, 12);
}

TEST_F(MainWindowTest, ADocumentThatCannotBeReadIsReportedAndTheProgramGoesOn) {
    Write("good.txt", CatAndDog);
    Write("x.txt", "x");
    Write("vanished.txt", "x");
    TForm1& f = Open();
    ASSERT_EQ(Listed(), (Names{"good.txt", "vanished.txt", "x.txt"}));
    // between listing and picking, x.txt becomes a folder and vanished.txt goes
    platform::DeleteFile(PathOf("x.txt"));
    std::filesystem::create_directory(PathOf("x.txt"));
    platform::DeleteFile(PathOf("vanished.txt"));

    Pick("x.txt");
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_NE(dialogs_.errors[0].find(PathOf("x.txt")), std::string::npos) << dialogs_.errors[0];
    EXPECT_NE(dialogs_.errors[0].find("Is a directory"), std::string::npos);
    // the rest of the command was skipped: an emptied window, nothing to act on
    EXPECT_EQ(f.lblStats->text(), QString());
    EXPECT_EQ(Links(f), Disabled);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // a vanished document is no error: it has nothing in it
    Pick("vanished.txt");
    EXPECT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_TRUE(f.lblStats->text().startsWith(QStringLiteral("Chars: 0\r\n")));

    Pick("good.txt");
    EXPECT_TRUE(f.lblStats->text().startsWith(QStringLiteral("Chars: 59\r\n")));
    EXPECT_EQ(Links(f), Enabled);
}

TEST_F(MainWindowTest, SettingsThatCannotBeKeptAreReportedAndTheWindowStillOpens) {
    Write("docs/a.txt", "x");
    TForm1& f = Open(PathOf("missing-folder"));
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_NE(dialogs_.errors[0].find(PathOf("missing-folder") + "/Proselyn.ini"),
              std::string::npos)
        << dialogs_.errors[0];
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Listed(), Names{}); // the steps after the settings did not run
    EXPECT_TRUE(f.HotLabel1->isVisible());

    // the program goes on: Browse still works
    dialogs_.folderAnswer = PathOf("docs");
    ClickOn(f.sbBrowse);
    EXPECT_EQ(Listed(), Names{"a.txt"});

    // and closing reports that the settings cannot be written
    f.close();
    ASSERT_EQ(dialogs_.errors.size(), 2u);
    EXPECT_NE(dialogs_.errors[1].find("Proselyn.ini"), std::string::npos) << dialogs_.errors[1];
}

TEST_F(MainWindowTest, ALaterStartBringsTheWindowBack) {
    TForm1& f = Open();
    f.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(f.isMinimized());

    EXPECT_EQ(ReceiveHandOver(0, "\"proselyn\""), 1);
    EXPECT_FALSE(f.isMinimized());
    EXPECT_TRUE(f.isVisible());

    form_.reset();
    EXPECT_FALSE(InstanceCallback) << "no call may reach a window that has gone";
}

TEST_F(MainWindowTest, ThePrinterFontLinkKeepsTheChoiceInTheSettings) {
    Write("cat-and-dog.txt", CatAndDog);
    TForm1& f = Open();
    Pick("cat-and-dog.txt");
    EXPECT_EQ(f.printFont.family(), QStringLiteral("MS Sans Serif"));

    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    chosen.setUnderline(true);
    dialogs_.fontAnswer = chosen;
    ClickOn(f.hbPrinterFont);
    ASSERT_TRUE(dialogs_.fontOffered);
    EXPECT_EQ(dialogs_.fontOffered->family(), QStringLiteral("Arial"));
    EXPECT_EQ(dialogs_.fontOffered->pointSize(), 10);
    EXPECT_EQ(PrintFont, "DejaVu Serif");
    EXPECT_EQ(PrintSize, 14);
    EXPECT_TRUE(PrintBold);
    EXPECT_FALSE(PrintItalic);
    EXPECT_EQ(f.printFont, chosen);

    // printing asks for a printer; cancelled, nothing else happens
    ClickOn(f.hbPrintProselyn);
    EXPECT_EQ(dialogs_.printDialogs, 1);
    EXPECT_TRUE(dialogs_.information.empty());
    EXPECT_TRUE(dialogs_.errors.empty());
}

} // namespace
