// SPDX-License-Identifier: GPL-3.0-or-later
// The Sentences tab: its list comes with the standard measurement, the paragraph view marks
// exactly the selected sentence, the target grade re-levels without measuring again and is
// kept, and the list copies and exports as shown.
#include "WindowTestSupport.h"

#include "gui/FileListBox.h"
#include "gui/SentencesView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <atomic>

namespace {

// Two paragraphs; the second's first sentence stands after letters of two, three and four
// UTF-8 bytes (one of them two UTF-16 units), so a byte offset taken for a QString position
// would land well past it.
const std::string Document =
    "The cat sat on the mat.\n"
    "Zoë’s café 😀 opened beside the station yesterday. The committee was informed that the "
    "proposal, which had been "
    "circulated extensively among the various departmental representatives, would be "
    "reconsidered. We ate.\n";

class SentencesTabTest : public WindowTest {
protected:
    MainWindow& openWithDocument() {
        write("doc.txt", Document);
        MainWindow& f = open();
        pick("doc.txt");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.measuringStandard(); }, 30'000));
        f.pages->setCurrentWidget(f.sentencesView);
        return f;
    }

    // Right-clicks widget's viewport and picks entry from the menu.
    void useMenu(QAbstractScrollArea* widget, const std::string& entry) {
        dialogs_.menuAnswer = entry;
        const QPoint at = widget->viewport()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget->viewport(), &event);
    }
};

} // namespace

TEST_F(SentencesTabTest, SelectingASentenceMarksExactlyItsTextInItsParagraph) {
    MainWindow& f = openWithDocument();
    SentencesView& view = *f.sentencesView;
    ASSERT_EQ(view.sentences().size(), 4u);
    EXPECT_EQ(view.sentenceTable->model()->rowCount(), 4);
    EXPECT_EQ(view.summaryLabel->text().toStdString(),
              "1 of 4 sentences are hard, 1 very hard; 1 passive; 1 adverb; less than a minute to "
              "read");
    // Until a sentence is chosen, the paragraph pane says what fills it.
    EXPECT_EQ(view.paragraphView->toPlainText(),
              QStringLiteral("Select a sentence to see it in its paragraph."));

    // From the first sentence, two steps down with the keyboard.
    view.sentenceTable->setFocus();
    view.selectSentence(0);
    QTest::keyClick(view.sentenceTable, Qt::Key_Down);
    QTest::keyClick(view.sentenceTable, Qt::Key_Down);
    ASSERT_EQ(view.selectedSentence(), 2u);

    const QString sentence = QStringLiteral(
        "The committee was informed that the proposal, which had been circulated extensively "
        "among the various departmental representatives, would be reconsidered.");
    const QTextCursor selection = view.paragraphView->textCursor();
    EXPECT_EQ(selection.selectedText(), sentence);
    // The paragraph is the second line whole, the level written before the sentence.
    EXPECT_EQ(
        view.paragraphView->toPlainText(),
        QStringLiteral("[hard] Zoë’s café 😀 opened beside the station yesterday. [very hard] ") +
            sentence + QStringLiteral(" We ate."));

    QTextDocument* paragraph = view.paragraphView->document();
    auto formatAt = [&](const QString& text) {
        const int at = paragraph->toPlainText().indexOf(text);
        EXPECT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(paragraph);
        cursor.setPosition(at + 1);
        return cursor.charFormat();
    };
    EXPECT_TRUE(formatAt(QStringLiteral("committee")).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_TRUE(formatAt(QStringLiteral("[very hard]")).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_TRUE(formatAt(QStringLiteral("was informed")).fontUnderline());
    EXPECT_FALSE(formatAt(QStringLiteral("committee")).fontUnderline());
    EXPECT_TRUE(formatAt(QStringLiteral("extensively")).fontItalic());
    EXPECT_TRUE(formatAt(QStringLiteral("opened")).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_NE(formatAt(QStringLiteral("opened")).background(),
              formatAt(QStringLiteral("committee")).background());
    EXPECT_FALSE(formatAt(QStringLiteral("We ate")).hasProperty(QTextFormat::BackgroundBrush));

    // Hardest first: the same sentence stays selected, now at the top.
    view.sentenceOrder->setCurrentIndex(1);
    EXPECT_EQ(view.selectedSentence(), 2u);
    EXPECT_EQ(view.sentenceTable->currentIndex().row(), 0);
    EXPECT_EQ(view.paragraphView->textCursor().selectedText(), sentence);
}

TEST_F(SentencesTabTest, TheTargetGradeRelevelsWithoutMeasuringAndIsKept) {
    std::atomic<int> measured = 0;
    write("doc.txt", Document);
    {
        MainWindow& f = open();
        f.setStandardMeasure([&](const std::string& text, bool wordCounts, std::stop_token stop) {
            ++measured;
            return measureShownStandardFigures(text, wordCounts, stop);
        });
        pick("doc.txt");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.measuringStandard(); }, 30'000));
        ASSERT_EQ(measured, 1);
        SentencesView& view = *f.sentencesView;
        EXPECT_EQ(view.targetGrade->value(), 9.0);
        const QString atNine = view.summaryLabel->text();

        view.targetGrade->setValue(30.0);
        EXPECT_EQ(f.settings().targetGrade, 30.0);
        EXPECT_TRUE(view.summaryLabel->text().startsWith(QStringLiteral("0 of 4 sentences are "
                                                                        "hard, 0 very hard;")))
            << view.summaryLabel->text().toStdString();
        EXPECT_NE(view.summaryLabel->text(), atNine);
        const QAbstractItemModel* list = view.sentenceTable->model();
        for (int row = 0; row < list->rowCount(); ++row) {
            EXPECT_EQ(list->index(row, 3).data().toString(), QString()) << row;
        }
        view.targetGrade->setValue(12.5);
        EXPECT_FALSE(f.measuringStandard());
        EXPECT_EQ(measured, 1);
        f.close();
    }
    EXPECT_NE(platform::readFileBytes(pathOf("Proselyn.ini")).find("TargetGrade=12.5\r\n"),
              std::string::npos);

    MainWindow& again = open();
    EXPECT_EQ(again.sentencesView->targetGrade->value(), 12.5);
    EXPECT_EQ(again.settings().targetGrade, 12.5);
}

TEST_F(SentencesTabTest, TheListCopiesAndExportsAsShown) {
    MainWindow& f = openWithDocument();
    SentencesView& view = *f.sentencesView;
    QGuiApplication::clipboard()->clear();
    view.sentenceTable->setFocus();
    view.selectSentence(0);
    QTest::keyClick(view.sentenceTable, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view.sentenceTable, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "1\t1\t-1.4\t\tThe cat sat on the mat.\n"
              "2\t2\t10.7\thard\tZoë’s café 😀 opened beside the station yesterday.\n");

    view.sentenceOrder->setCurrentIndex(1);
    const std::string csv = pathOf("exported.csv");
    dialogs_.saveAnswer = csv;
    useMenu(view.sentenceTable, "Export CSV\u2026");
    ASSERT_FALSE(dialogs_.saveSuggested.empty());
    EXPECT_EQ(dialogs_.saveSuggested.back(), pathOf("doc-sentences.csv"));
    const std::string path = pathOf("doc.txt");
    const std::string sentence =
        "The committee was informed that the proposal, which had been circulated extensively "
        "among the various departmental representatives, would be reconsidered.";
    // By hand: the long sentence has 20 words of 44 syllables (0.39 x 20 + 11.8 x 44 / 20 -
    // 15.59 = 18.17) and three passive phrases: "was informed", "been circulated", "be
    // reconsidered"; "Zoë’s café opened beside the station yesterday" has 7 words of 14 syllables
    // (10.74), above the target 9.
    EXPECT_EQ(platform::readFileBytes(csv),
              "path,number,paragraph,words,syllables,grade,level,passive,adverbs,text\r\n" + path +
                  ",3,2,20,44,18.2,very hard,3,1,\"" + sentence + "\"\r\n" + path +
                  ",2,2,7,14,10.7,hard,0,0,Zoë’s café 😀 opened beside the station yesterday.\r\n" +
                  path + ",1,1,6,6,-1.4,,0,0,The cat sat on the mat.\r\n" + path +
                  ",4,2,2,2,-3.0,,0,0,We ate.\r\n");
}

TEST_F(SentencesTabTest, TabGoesThroughTheControlsOfTheTabThenOnToTheBottomRow) {
    MainWindow& f = openWithDocument();
    SentencesView& view = *f.sentencesView;
    f.pages->findChild<QTabBar*>()->setFocus(Qt::TabFocusReason);
    std::vector<QString> stops;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(stops, (std::vector<QString>{"targetGrade", "sentenceOrder", "sentenceTable",
                                           "paragraphView", "lineBreaksEndSentences"}));
    // Alt+T reaches the target grade from anywhere in the window.
    f.fileList->setFocus();
    QTest::keyClick(f.fileList, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), view.targetGrade);
}
