// SPDX-License-Identifier: GPL-3.0-or-later
// "View all word occurrences" and the occurrences window.
#include "WindowTestSupport.h"

#include "app/OccurrencesWindow.h"
#include "gui/LinkLabel.h"
#include "report/OccurrenceText.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// "the" four times as a whole word, in three cases; "theme" and "Then" only look like it. (The
// word lists leave out the first word of a line, so they count "the - 3".)
const std::string document = "The theme of the day.\nThen the rain. THE end\nNo match here\n";

struct Seen {
    QString caption;
    QString label;
    QString text;
    bool modal = false;
    bool hasFocus = false;
    int caret = -1;
    bool selection = true;
};

class OccurrencesTest : public WindowTest {
protected:
    MainWindow& openWithDocument(const std::string& text = document) {
        write("doc.txt", text);
        MainWindow& f = open();
        pick("doc.txt");
        f.pages->setCurrentWidget(f.wordFrequencyTab);
        return f;
    }

    void selectWord(const std::string& line) {
        const QList<QListWidgetItem*> found =
            form_->wordList->findItems(QString::fromStdString(line), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << line;
        form_->wordList->setCurrentItem(found.front());
    }

    // Clicks the link as the user does; what the window shows is noted while it is open.
    Seen view(const std::function<void(OccurrencesWindow*)>& act = {}) {
        Seen seen;
        WhileModal modal([&](QWidget* window) {
            auto* form = qobject_cast<OccurrencesWindow*>(window);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->parentWidget(), form_.get()) << "the window belongs to the main window";
            seen.caption = form->windowTitle();
            seen.label = form->occurrencesHeading->text();
            seen.text = form->occurrenceText->toPlainText();
            seen.modal = form->isModal();
            seen.hasFocus = form->focusWidget() == form->occurrenceText;
            seen.caret = form->occurrenceText->textCursor().position();
            seen.selection = form->occurrenceText->textCursor().hasSelection();
            if (act) {
                act(form);
            }
        });
        clickOn(form_->viewOccurrencesLink);
        opened_ = modal.ran();
        return seen;
    }

    bool opened_ = false;
};

TEST_F(OccurrencesTest, TheWindowListsTheLinesOfTheChosenWord) {
    openWithDocument();
    selectWord("the - 3");
    const Seen seen = view();
    ASSERT_TRUE(opened_);
    EXPECT_EQ(seen.caption, QStringLiteral("3 occurrences of \"the\""));
    EXPECT_EQ(seen.label,
              QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire "
                             "paragraph and multiple instances of \"the\" may occur in the same "
                             "\"line\"."));
    // the caption counts words; the box lists the lines that hold them, each from its first one
    EXPECT_EQ(seen.text, QStringLiteral("Line 1:\nThe theme of the day.\n\n"
                                        "Line 2:\nthe rain. THE end\n"));
    // the word and the count from the selected line are what was searched for
    EXPECT_EQ(occurrenceText(findOccurrences(form_->measurement().text, "the", 3)),
              "Line 1:\r\nThe theme of the day.\r\n\r\nLine 2:\r\nthe rain. THE end\r\n\r\n");
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.hasFocus);
    EXPECT_EQ(seen.caret, 0);
    EXPECT_FALSE(seen.selection);
    EXPECT_TRUE(dialogs_.information.empty());
}

TEST_F(OccurrencesTest, EveryWholeWordOccurrenceIsBlueAndBold) {
    openWithDocument();
    selectWord("the - 3");
    struct Range {
        int block;
        int start;
        int length;
        bool highlighted;
    };
    const Range ranges[] = {
        {1, 0, 3, true},   // "The"
        {1, 4, 5, false},  // "theme"
        {1, 10, 2, false}, // "of"
        {1, 13, 3, true},  // "the"
        {4, 0, 3, true},   // "the"
        {4, 4, 5, false},  // "rain."
        {4, 10, 3, true},  // "THE"
        {4, 14, 3, false}, // "end"
        {0, 0, 4, false},  // "Line" of a heading
    };
    view([&](OccurrencesWindow* form) {
        QTextDocument* document = form->occurrenceText->document();
        for (const Range& r : ranges) {
            const QTextBlock block = document->findBlockByNumber(r.block);
            for (int i = 0; i < r.length; ++i) {
                QTextCursor at(block);
                at.setPosition(block.position() + r.start + i);
                at.setPosition(block.position() + r.start + i + 1, QTextCursor::KeepAnchor);
                const QTextCharFormat format = at.charFormat();
                const QString where = block.text().mid(r.start, r.length);
                SCOPED_TRACE(where.toStdString());
                EXPECT_EQ(format.fontWeight() == QFont::Bold, r.highlighted);
                EXPECT_EQ(format.foreground().color() == QColor(0, 0, 255), r.highlighted);
                EXPECT_FALSE(format.fontItalic());
                EXPECT_FALSE(format.fontUnderline());
                EXPECT_FALSE(format.fontStrikeOut());
            }
        }
    });
    ASSERT_TRUE(opened_);
}

// Letters beyond Windows-1252 and a character beyond 16 bits before the word: the lines show
// them as they are, the word is highlighted where it stands, and only the working copy, which
// stays 8-bit, has a "?" for them.
TEST_F(OccurrencesTest, CharactersBeyondWindows1252ShowAsThemselves) {
    openWithDocument("\u0141\u00F3d\u017A and the city. \U0001F600 the \u2713 end\n"
                     " the \u0141\u00F3d\u017A the\n");
    selectWord("the - 4");
    struct Range {
        int block;
        int start;
        int length;
        bool highlighted;
    };
    const Range ranges[] = {
        {1, 0, 3, true},   // "the"
        {1, 4, 9, false},  // "city. " and the smile (two UTF-16 units)
        {1, 13, 3, true},  // "the"
        {1, 16, 3, false}, // " \u2713 "
        {4, 0, 3, true},   // "the"
        {4, 4, 4, false},  // "\u0141\u00F3d\u017A"
        {4, 9, 3, true},   // "the"
    };
    bool checked = false;
    const Seen seen = view([&](OccurrencesWindow* form) {
        QTextDocument* document = form->occurrenceText->document();
        for (const Range& r : ranges) {
            const QTextBlock block = document->findBlockByNumber(r.block);
            for (int i = 0; i < r.length; ++i) {
                QTextCursor at(block);
                at.setPosition(block.position() + r.start + i);
                at.setPosition(block.position() + r.start + i + 1, QTextCursor::KeepAnchor);
                SCOPED_TRACE(block.text().mid(r.start, r.length).toStdString());
                EXPECT_EQ(at.charFormat().fontWeight() == QFont::Bold, r.highlighted);
            }
        }
        checked = true;
    });
    ASSERT_TRUE(opened_);
    EXPECT_TRUE(checked);
    EXPECT_EQ(seen.text, QString::fromUtf8("Line 1:\nthe city. \U0001F600 the \u2713 end\n\n"
                                           "Line 2:\nthe \u0141\u00F3d\u017A the\n"));
    EXPECT_EQ(platform::readFileBytes(pathOf("rawdoc.txt")), "?\xF3"
                                                             "d? and the city. ? the ? end\r\n"
                                                             " the ?\xF3"
                                                             "d? the\r\n");
}

TEST_F(OccurrencesTest, EscapeClosesTheWindowWhenItIsReleased) {
    openWithDocument();
    selectWord("the - 3");
    bool openAfterPress = false;
    bool openAfterRelease = true;
    QString typed;
    view([&](OccurrencesWindow* form) {
        QTest::keyClick(form->occurrenceText, Qt::Key_X); // other keys reach the text box
        typed = form->occurrenceText->document()->firstBlock().text();
        QTest::keyPress(form->occurrenceText, Qt::Key_Escape);
        openAfterPress = form->isVisible();
        QTest::keyRelease(form->occurrenceText, Qt::Key_Escape);
        openAfterRelease = form->isVisible();
    });
    ASSERT_TRUE(opened_);
    EXPECT_EQ(typed, QStringLiteral("xLine 1:"));
    EXPECT_TRUE(openAfterPress);
    EXPECT_FALSE(openAfterRelease);

    // each opening is a fresh window: nothing typed before is there
    const Seen again = view([&](OccurrencesWindow* form) { clickOn(form->closeLink); });
    EXPECT_TRUE(again.text.startsWith(QStringLiteral("Line 1:")));
}

TEST_F(OccurrencesTest, TheWindowIsAFixedDialogWithoutCloseButton) {
    openWithDocument();
    selectWord("the - 3");
    QSize size;
    bool fixed = false;
    Qt::WindowFlags flags;
    QColor background;
    bool closedByLink = false;
    view([&](OccurrencesWindow* form) {
        size = form->size();
        fixed = form->minimumSize() == form->maximumSize();
        flags = form->windowFlags();
        background = form->palette().color(QPalette::Window);
        clickOn(form->closeLink);
        closedByLink = !form->isVisible();
    });
    ASSERT_TRUE(opened_);
    EXPECT_EQ(size, QSize(603, 314));
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(background, QColor(201, 223, 245));
    EXPECT_TRUE(closedByLink);
    // the window of the request is gone
    EXPECT_TRUE(form_->findChildren<OccurrencesWindow*>().isEmpty());
}

TEST_F(OccurrencesTest, WithoutAChoiceThereIsNothingToShow) {
    MainWindow& f = openWithDocument();
    // no line selected: the user is told
    view();
    EXPECT_FALSE(opened_);
    EXPECT_EQ(dialogs_.information,
              std::vector<std::string>{"Please select a word to view occurrences of."});

    // an empty list: not even a message
    f.wordList->clear();
    f.viewOccurrences();
    EXPECT_EQ(dialogs_.information.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The rows stand for the list's entries; a row that is none of them names no word.
TEST_F(OccurrencesTest, ARowThatIsNoListEntryOpensNothing) {
    MainWindow& f = openWithDocument();
    for (const char* line : {"broken", "word - 3", "the - 3"}) {
        SCOPED_TRACE(line);
        f.wordList->addItem(QString::fromLatin1(line));
        f.wordList->setCurrentRow(f.wordList->count() - 1);
        view();
        EXPECT_FALSE(opened_);
        EXPECT_TRUE(dialogs_.errors.empty());
    }
}

// The lines come from the measured document, not from the working copy the program keeps for
// others: what happens to that file afterwards changes nothing here.
TEST_F(OccurrencesTest, TheWorkingCopyIsNeverReadBack) {
    openWithDocument();
    selectWord("the - 3");
    platform::deleteFile(pathOf("rawdoc.txt"));
    std::filesystem::create_directory(pathOf("rawdoc.txt"));
    const Seen seen = view();
    EXPECT_TRUE(opened_);
    EXPECT_TRUE(dialogs_.errors.empty());
    EXPECT_EQ(seen.caption, QStringLiteral("3 occurrences of \"the\""));
    EXPECT_EQ(seen.text, QStringLiteral("Line 1:\nThe theme of the day.\n\n"
                                        "Line 2:\nthe rain. THE end\n"));
}

} // namespace
