// "View all word occurrences" and the occurrences window.
#include "WindowTestSupport.h"

#include "app/Unit2.h"
#include "controls/HotLabel.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// "the" four times as a whole word, in three cases; "theme" and "Then" only look like it. (The
// word lists leave out the first word of a line, so they count "the - 3".)
const std::string Document = "The theme of the day.\nThen the rain. THE end\nNo match here\n";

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
    TForm1& OpenWithDocument(const std::string& text = Document) {
        Write("doc.txt", text);
        TForm1& f = Open();
        Pick("doc.txt");
        f.PageControl1->setCurrentWidget(f.tsFrequency);
        return f;
    }

    void SelectWord(const std::string& line) {
        const QList<QListWidgetItem*> found =
            form_->lbWords->findItems(QString::fromStdString(line), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << line;
        form_->lbWords->setCurrentItem(found.front());
    }

    // Clicks the link as the user does; what the window shows is noted while it is open.
    Seen View(const std::function<void(TForm2*)>& act = {}) {
        Seen seen;
        WhileModal modal([&](QWidget* window) {
            auto* form = qobject_cast<TForm2*>(window);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form, Form2.data());
            seen.caption = form->windowTitle();
            seen.label = form->Label1->text();
            seen.text = form->RichEdit1->toPlainText();
            seen.modal = form->isModal();
            seen.hasFocus = form->focusWidget() == form->RichEdit1;
            seen.caret = form->RichEdit1->textCursor().position();
            seen.selection = form->RichEdit1->textCursor().hasSelection();
            if (act) {
                act(form);
            }
        });
        ClickOn(form_->hbViewOccurrences);
        opened_ = modal.Ran();
        return seen;
    }

    bool opened_ = false;
};

TEST_F(OccurrencesTest, TheWindowListsTheLinesOfTheChosenWord) {
    OpenWithDocument();
    SelectWord("the - 3");
    const Seen seen = View();
    ASSERT_TRUE(opened_);
    EXPECT_EQ(seen.caption, QStringLiteral("3 occurrences of \"the\""));
    EXPECT_EQ(seen.label,
              QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire "
                             "paragraph and multiple instances of \"the\" may occur in the same "
                             "\"line\"."));
    // the caption counts words; the box lists the lines that hold them, each from its first one
    EXPECT_EQ(seen.text, QStringLiteral("Line 1:\nThe theme of the day.\n\n"
                                        "Line 2:\nthe rain. THE end\n"));
    EXPECT_EQ(OccurrenceWord, "the");
    EXPECT_EQ(OccurrenceCount, 3);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.hasFocus);
    EXPECT_EQ(seen.caret, 0);
    EXPECT_FALSE(seen.selection);
    EXPECT_TRUE(dialogs_.information.empty());
}

TEST_F(OccurrencesTest, EveryWholeWordOccurrenceIsBlueAndBold) {
    OpenWithDocument();
    SelectWord("the - 3");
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
    View([&](TForm2* form) {
        QTextDocument* document = form->RichEdit1->document();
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

TEST_F(OccurrencesTest, EscapeClosesTheWindowWhenItIsReleased) {
    OpenWithDocument();
    SelectWord("the - 3");
    bool openAfterPress = false;
    bool openAfterRelease = true;
    QString typed;
    View([&](TForm2* form) {
        QTest::keyClick(form->RichEdit1, Qt::Key_X); // other keys reach the text box
        typed = form->RichEdit1->document()->firstBlock().text();
        QTest::keyPress(form->RichEdit1, Qt::Key_Escape);
        openAfterPress = form->isVisible();
        QTest::keyRelease(form->RichEdit1, Qt::Key_Escape);
        openAfterRelease = form->isVisible();
    });
    ASSERT_TRUE(opened_);
    EXPECT_EQ(typed, QStringLiteral("xLine 1:"));
    EXPECT_TRUE(openAfterPress);
    EXPECT_FALSE(openAfterRelease);

    // each opening is a fresh window: nothing typed before is there
    const Seen again = View([&](TForm2* form) { ClickOn(form->hbClose); });
    EXPECT_TRUE(again.text.startsWith(QStringLiteral("Line 1:")));
}

TEST_F(OccurrencesTest, TheWindowIsAFixedDialogWithoutCloseButton) {
    OpenWithDocument();
    SelectWord("the - 3");
    QPointer<TForm2> startup = new TForm2;
    Form2 = startup;
    QSize size;
    bool fixed = false;
    Qt::WindowFlags flags;
    QColor background;
    bool closedByLink = false;
    View([&](TForm2* form) {
        size = form->size();
        fixed = form->minimumSize() == form->maximumSize();
        flags = form->windowFlags();
        background = form->palette().color(QPalette::Window);
        ClickOn(form->hbClose);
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
    // the window of the request is gone; the one made at start-up is left as it was
    EXPECT_EQ(Form2.data(), startup.data());
    EXPECT_FALSE(startup->isVisible());
    delete startup.data();
}

TEST_F(OccurrencesTest, WithoutAChoiceThereIsNothingToShow) {
    TForm1& f = OpenWithDocument();
    // no line selected: the user is told
    View();
    EXPECT_FALSE(opened_);
    EXPECT_EQ(dialogs_.information,
              std::vector<std::string>{"Please select a word to view occurrences of."});

    // an empty list: not even a message
    f.lbWords->clear();
    f.hbViewOccurrencesClick();
    EXPECT_EQ(dialogs_.information.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OccurrencesTest, ALineThatIsNoWordListLineIsReported) {
    TForm1& f = OpenWithDocument();
    struct Case {
        const char* line;
        bool reported;
    };
    const Case cases[] = {
        {"broken", true},    {"word - many", true}, {"word - 99999999999", true},
        {"word - 0", false}, // nothing to show, nothing to say
        {" - 3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        dialogs_.errors.clear();
        f.lbWords->addItem(QString::fromLatin1(c.line));
        f.lbWords->setCurrentRow(f.lbWords->count() - 1);
        View();
        EXPECT_FALSE(opened_);
        if (c.reported) {
            ASSERT_EQ(dialogs_.errors.size(), 1u);
            EXPECT_NE(dialogs_.errors[0].find(c.line), std::string::npos) << dialogs_.errors[0];
        } else {
            EXPECT_TRUE(dialogs_.errors.empty());
        }
    }
}

TEST_F(OccurrencesTest, AWorkingCopyThatCannotBeReadIsReported) {
    OpenWithDocument();
    SelectWord("the - 3");
    platform::DeleteFile(PathOf("rawdoc.txt"));
    std::filesystem::create_directory(PathOf("rawdoc.txt"));
    View();
    EXPECT_FALSE(opened_);
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_NE(dialogs_.errors[0].find(PathOf("rawdoc.txt")), std::string::npos);

    // a missing one leaves the box empty, yet the window opens
    std::filesystem::remove(PathOf("rawdoc.txt"));
    const Seen seen = View();
    EXPECT_TRUE(opened_);
    EXPECT_EQ(seen.caption, QStringLiteral("3 occurrences of \"the\""));
    EXPECT_EQ(seen.text, QString());
}

} // namespace
