// SPDX-License-Identifier: GPL-3.0-or-later
// The standard measurement in the main window: the "Formulas" tab, the standard
// word list beside the classic one, and the occurrences of a standard word.
#include "WindowTestSupport.h"

#include "analysis/Occurrences.h"
#include "analysis/StandardOccurrences.h"
#include "app/OccurrencesWindow.h"
#include "gui/LinkLabel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <latch>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// "the" six times, twice starting a line (which the classic list leaves out), "Then" once.
const std::string CatAndDog = "The cat saw the dog.\nThe dog saw the cat; the cat ran.\n"
                              " Then the dog ran too!\n";

// Counted by hand: 4 words of one syllable each, 2 sentences and 2 paragraphs (a line each),
// 11 letters; so Reading Ease 206.835 - 1.015 * 2 - 84.6 * 1 = 120.205, Flesch-Kincaid
// 0.39 * 2 + 11.8 - 15.59 = -3.01, fog 0.4 * 2 = 0.8, SMOG 3.1291, Coleman-Liau
// 0.0588 * 275 - 0.296 * 50 - 15.8 = -14.43, ARI 4.71 * 2.75 + 1 - 21.43 = -7.4775.
const std::string GoHome = "Go home.\nWe ran.\n";
const QString GoHomeFigures =
    QStringLiteral("Standard Counts\n"
                   "Words: 4\n"
                   "Sentences: 2\n"
                   "Paragraphs: 1\n"
                   "Syllables: 4\n"
                   "Letters: 11\n"
                   "Polysyllables: 0\n"
                   "Complex words: 0\n"
                   "\n"
                   "Formulas\n"
                   "Flesch Reading Ease 120.2 \u2014 very easy\n"
                   "Flesch-Kincaid Grade Level -3.0 \u2014 below grade 1\n"
                   "Gunning Fog Index 0.8 \u2014 about grade 1\n"
                   "SMOG Grade 3.1 \u2014 about grade 3 (fewer than 30 sentences)\n"
                   "Coleman-Liau Index -14.4 \u2014 below grade 1\n"
                   "Automated Readability Index -7.5 \u2014 below grade 1");

class StandardFiguresTest : public WindowTest {
protected:
    // Waits for the worker of the selected document.
    static bool measured(const MainWindow& f) {
        return QTest::qWaitFor([&] { return !f.measuringStandard(); }, 10'000);
    }
};

TEST_F(StandardFiguresTest, TheFormulasTabShowsTheFiguresOnceTheWorkerIsDone) {
    write("go-home.txt", GoHome);
    write("empty.txt", "");
    MainWindow& f = open();
    ASSERT_EQ(f.pages->count(), 4); // the Sentences tab after the formulas
    EXPECT_EQ(f.pages->tabText(2), QStringLiteral("Formulas"));
    EXPECT_EQ(f.pages->widget(2), f.formulasTab);
    EXPECT_EQ(f.formulasText->toPlainText(), QStringLiteral("Select a document to measure it."))
        << "no document, no figures";

    pick("go-home.txt");
    EXPECT_FALSE(f.statisticsLabel->text().isEmpty()) << "the classic figures do not wait";
    if (f.measuringStandard()) {
        EXPECT_EQ(f.formulasText->toPlainText(), QStringLiteral("Measuring\u2026"));
    }
    ASSERT_TRUE(measured(f));
    EXPECT_EQ(f.formulasText->toPlainText(), GoHomeFigures);
    EXPECT_TRUE(f.formulasText->isReadOnly());
    EXPECT_TRUE(f.formulasText->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    // Copied as shown, from the tab's own menu.
    f.pages->setCurrentWidget(f.formulasTab);
    dialogs_.menuAnswer = "Copy All";
    emit f.formulasText->customContextMenuRequested(QPoint(5, 5));
    ASSERT_EQ(dialogs_.menus.size(), 1U);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GoHomeFigures + u'\n');

    // A text without a word or a sentence has counts but no values.
    pick("empty.txt");
    ASSERT_TRUE(measured(f));
    const QString empty = f.formulasText->toPlainText();
    EXPECT_TRUE(empty.contains(QStringLiteral("Words: 0\n"))) << empty.toStdString();
    EXPECT_TRUE(empty.contains(QStringLiteral("Flesch Reading Ease n/a\n")));
    EXPECT_TRUE(empty.endsWith(QStringLiteral("Automated Readability Index n/a")));
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(StandardFiguresTest, TheLineBreakOptionLeavesTheFormulasAlone) {
    // Three paragraphs without a full stop: a sentence each for the standard measurement, and
    // for the classic figures only while line ends end sentences.
    write("lines.txt", "Go home\n\nWe ran\n\nThe end\n");
    MainWindow& f = open();
    EXPECT_TRUE(f.lineBreaksEndSentences->toolTip().contains(
        QStringLiteral("Formulas tab always reads paragraphs")));
    QString classic[2];
    QString formulas[2];
    for (const bool lineBreaks : {true, false}) {
        f.lineBreaksEndSentences->setChecked(lineBreaks);
        pick("lines.txt");
        ASSERT_TRUE(measured(f));
        classic[lineBreaks ? 1 : 0] = f.statisticsLabel->text();
        formulas[lineBreaks ? 1 : 0] = f.formulasText->toPlainText();
    }
    EXPECT_NE(classic[0], classic[1]);
    EXPECT_EQ(formulas[0], formulas[1]);
    EXPECT_TRUE(formulas[0].contains(QStringLiteral("Sentences: 3\nParagraphs: 3\n")))
        << formulas[0].toStdString();
}

TEST_F(StandardFiguresTest, AResultForADocumentNoLongerSelectedIsDropped) {
    // Long enough that its worker is usually still busy when the next document is picked.
    std::string longText;
    for (int i = 0; i < 20'000; ++i) {
        longText += "Extraordinary circumstances necessitate considerable deliberation.\n";
    }
    write("a-long.txt", longText);
    write("b-short.txt", GoHome);
    MainWindow& f = open();
    pick("a-long.txt");
    QStringList shownSince;
    QObject::connect(f.formulasText, &QTextEdit::textChanged, f.formulasText,
                     [&] { shownSince << f.formulasText->toPlainText(); });
    pick("b-short.txt");
    ASSERT_TRUE(measured(f));
    QTest::qWait(200); // the first document's worker has had its time to deliver
    EXPECT_EQ(f.formulasText->toPlainText(), GoHomeFigures);
    for (const QString& shown : shownSince) {
        EXPECT_FALSE(shown.contains(QStringLiteral("Words: 100000"))) << shown.toStdString();
    }
    ASSERT_TRUE(f.standardFigures().has_value());
    EXPECT_EQ(f.standardFigures()->measurement.counts.words, 4);
}

TEST_F(StandardFiguresTest, TheStandardWordListIsChosenAndTheChoiceKept) {
    write("cat-and-dog.txt", CatAndDog);
    MainWindow& f = open();
    EXPECT_TRUE(f.classicWords->isChecked()) << "classic until chosen";
    pick("cat-and-dog.txt");
    ASSERT_TRUE(measured(f));
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    EXPECT_EQ(linesOf(f.wordList), (Names{"cat - 3", "dog - 3", "ran - 2", "saw - 2", "the - 4"}));

    clickOn(f.standardWords);
    EXPECT_EQ(f.settings().wordList, WordListKind::Standard);
    const Names standardAToZ{"cat - 3", "dog - 3",  "ran - 2", "saw - 2",
                             "the - 6", "then - 1", "too - 1"};
    EXPECT_EQ(linesOf(f.wordList), standardAToZ);
    clickOn(f.sortByFrequency);
    EXPECT_EQ(linesOf(f.wordList), (Names{"the - 6", "cat - 3", "dog - 3", "ran - 2", "saw - 2",
                                          "then - 1", "too - 1"}));
    EXPECT_TRUE(f.standardWords->isChecked()) << "the order's buttons are a group of their own";

    // The choice is in the settings file, and the next start reads it back.
    ASSERT_TRUE(f.close());
    EXPECT_NE(platform::readFileBytes(pathOf("Proselyn.ini")).find("\r\nWordList=Standard\r\n"),
              std::string::npos);
    MainWindow& again = open();
    EXPECT_TRUE(again.standardWords->isChecked());
    EXPECT_FALSE(again.classicWords->isChecked());
    pick("cat-and-dog.txt");
    ASSERT_TRUE(measured(again));
    EXPECT_EQ(linesOf(again.wordList), standardAToZ);

    // Back to classic: the next start shows the classic list and the file is as before.
    again.pages->setCurrentWidget(again.wordFrequencyTab);
    clickOn(again.classicWords);
    EXPECT_EQ(linesOf(again.wordList),
              (Names{"cat - 3", "dog - 3", "ran - 2", "saw - 2", "the - 4"}));
    ASSERT_TRUE(again.close());
    EXPECT_EQ(platform::readFileBytes(pathOf("Proselyn.ini")).find("WordList"), std::string::npos);
    EXPECT_TRUE(open().classicWords->isChecked());
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(StandardFiguresTest, AStandardWordShowsTheLinesThatHoldItAsAWord) {
    write("cat-and-dog.txt", CatAndDog);
    MainWindow& f = open();
    pick("cat-and-dog.txt");
    ASSERT_TRUE(measured(f));
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    clickOn(f.standardWords);
    const QList<QListWidgetItem*> then =
        f.wordList->findItems(QStringLiteral("then - 1"), Qt::MatchExactly);
    ASSERT_EQ(then.size(), 1);
    f.wordList->setCurrentItem(then.front());
    ASSERT_TRUE(f.viewOccurrencesLink->isEnabled()) << "a word used once is listed too";

    QString caption;
    QString text;
    WhileModal modal([&](QWidget* window) {
        auto* form = qobject_cast<OccurrencesWindow*>(window);
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        text = form->occurrenceText->toPlainText();
    });
    clickOn(f.viewOccurrencesLink);
    ASSERT_TRUE(modal.ran());
    EXPECT_EQ(caption, QStringLiteral("1 occurrences of \"then\""));
    // The line whole, with what comes before the word.
    EXPECT_EQ(text, QStringLiteral("Line 3:\n Then the dog ran too!\n"));
}

// The occurrences of a standard word: each line whole, every spelling of the word highlighted
// where it stands in the palette's highlight colours; a classic word's lines as they always were.
TEST_F(StandardFiguresTest, EachSpellingOfAStandardWordIsHighlightedWhole) {
    // "Don’t" is 7 bytes and 5 characters, "don't" 5 of each: the highlight must cover each.
    const std::string line = "I said: Don\u2019t stop. don't";
    OccurrencesWindow window("don't", 2, findStandardOccurrences(line + "\r\n", "don't", 2),
                             nullptr, OccurrenceStyle::WholeLines);
    QTextDocument* document = window.occurrenceText->document();
    const QTextBlock block = document->findBlockByNumber(1);
    ASSERT_EQ(block.text(), QString::fromUtf8(line));
    const QPalette palette = window.occurrenceText->palette();
    QString highlighted;
    for (int i = 0; i < block.text().size(); ++i) {
        QTextCursor at(block);
        at.setPosition(block.position() + i);
        at.setPosition(block.position() + i + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = at.charFormat();
        const bool marked = format.fontWeight() == QFont::Bold &&
                            format.background().color() == palette.color(QPalette::Highlight) &&
                            format.foreground().color() == palette.color(QPalette::HighlightedText);
        highlighted += marked ? block.text()[i] : u'_';
    }
    EXPECT_EQ(highlighted, QStringLiteral("________Don\u2019t_______don't"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("2 occurrences of \"don't\""));

    // The classic word's window: its line from the word on, the word in blue bold.
    OccurrencesWindow classic("stop", 1, findOccurrences(line + "\n", "stop", 1), nullptr);
    const QTextBlock classicLine = classic.occurrenceText->document()->findBlockByNumber(1);
    EXPECT_EQ(classicLine.text(), QStringLiteral("stop. don't"));
    QTextCursor word(classicLine);
    word.setPosition(classicLine.position() + 1);
    EXPECT_EQ(word.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(word.charFormat().background().style(), Qt::NoBrush);
}

// A line longer than the window holds, the word at its end: the window opens with the word in
// view.
TEST_F(StandardFiguresTest, TheFirstOccurrenceOfAStandardWordIsScrolledIntoView) {
    std::string line;
    for (int i = 0; i < 3000; ++i) {
        line += "filler ";
    }
    line += "Σωκράτης.";
    OccurrencesWindow window("σωκράτης", 1, findStandardOccurrences(line + "\n", "σωκράτησ", 1),
                             nullptr, OccurrenceStyle::WholeLines);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextEdit* text = window.occurrenceText;
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
    QTextCursor found = text->document()->find(QString::fromUtf8("Σωκράτης"));
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(text->textCursor().position(), found.selectionStart()) << "the caret at the word";
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect(text->textCursor())));
    window.close();
}

// A Greek word is listed, titled and looked for as written in small letters, its final sigma
// kept, and its lines are whole.
TEST_F(StandardFiguresTest, AGreekWordIsShownAsWrittenWithItsLinesWhole) {
    write("greek.txt", "Ο Σωκράτης μίλησε.\nΚαι ο ΣΩΚΡΆΤΗΣ έφυγε.\n");
    MainWindow& f = open();
    pick("greek.txt");
    ASSERT_TRUE(measured(f));
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    clickOn(f.standardWords);
    const QList<QListWidgetItem*> socrates =
        f.wordList->findItems(QString::fromUtf8("σωκράτης - 2"), Qt::MatchExactly);
    ASSERT_EQ(socrates.size(), 1) << ::testing::PrintToString(linesOf(f.wordList));
    f.wordList->setCurrentItem(socrates.front());

    QString caption;
    QString text;
    WhileModal modal([&](QWidget* window) {
        auto* form = qobject_cast<OccurrencesWindow*>(window);
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        text = form->occurrenceText->toPlainText();
    });
    clickOn(f.viewOccurrencesLink);
    ASSERT_TRUE(modal.ran());
    EXPECT_EQ(caption, QString::fromUtf8("2 occurrences of \"σωκράτης\""));
    EXPECT_EQ(text, QString::fromUtf8("Line 1:\nΟ Σωκράτης μίλησε.\n\nLine 2:\nΚαι ο ΣΩΚΡΆΤΗΣ "
                                      "έφυγε.\n"));
    EXPECT_TRUE(dialogs_.errors.empty());
}

// The classic figures show while the second stage, the blocks and the standard measurement, is
// still held on its worker; a plain text's blocks are made there from the text shown, another
// kind's come from the same parse as its text.
TEST_F(StandardFiguresTest, TheClassicFiguresShowBeforeTheStandardMeasurementIsDone) {
    write("go-home.txt", GoHome);
    write("go-home.md", "# Home\n\nGo home.\nWe ran.\n");
    MainWindow& f = open();
    struct Held {
        std::mutex lock;
        std::vector<std::string> texts;
        std::latch release{1};
    };
    const auto held = std::make_shared<Held>();
    f.setStandardMeasure([held](const std::string& text, bool, std::stop_token) {
        {
            const std::scoped_lock hold(held->lock);
            held->texts.push_back(text);
        }
        held->release.wait();
        return ShownStandardFigures{};
    });
    const auto received = [&] {
        const std::scoped_lock hold(held->lock);
        return held->texts;
    };
    for (const std::string name : {"go-home.txt", "go-home.md"}) {
        const std::size_t before = received().size();
        pick(name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return received().size() == before + 1; })) << name;
        EXPECT_FALSE(f.measuringDocument()) << name;
        EXPECT_TRUE(f.measuringStandard()) << name;
        EXPECT_FALSE(f.statisticsLabel->text().isEmpty()) << name;
        EXPECT_EQ(f.formulasText->toPlainText(), QStringLiteral("Measuring\u2026")) << name;
        const DocumentMeasurement read = measureDocument(folder() + name, {.blocks = true});
        EXPECT_FALSE(read.blockText.empty()) << name;
        EXPECT_EQ(received().back(), read.blockText) << name;
    }
    held->release.count_down();
    ASSERT_TRUE(measured(f));
    EXPECT_TRUE(dialogs_.errors.empty());
}

// The window never waits for its worker: selecting another document and closing return while
// the worker is held inside the standard measurement, and each asks it to stop.
TEST_F(StandardFiguresTest, SelectingAnotherAndClosingReturnWhileTheWorkerMeasures) {
    write("first.txt", GoHome);
    write("second.txt", GoHome);
    MainWindow& f = open();
    // Shared with the workers, which may outlive this test's frame by a few instructions.
    struct Held {
        std::mutex lock;
        std::vector<std::stop_token> stops;
        std::latch release{1};
        std::latch measured{2};
    };
    const auto held = std::make_shared<Held>();
    f.setStandardMeasure([held](const std::string&, bool, std::stop_token stop) {
        {
            const std::scoped_lock hold(held->lock);
            held->stops.push_back(stop);
        }
        held->release.wait();
        held->measured.count_down();
        return ShownStandardFigures{};
    });
    const auto started = [&] {
        const std::scoped_lock hold(held->lock);
        return held->stops.size();
    };
    pick("first.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return started() == 1; }));
    pick("second.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return started() == 2; }));
    EXPECT_TRUE(held->stops[0].stop_requested()) << "the first document's is cancelled";
    EXPECT_FALSE(held->stops[1].stop_requested());
    EXPECT_TRUE(f.measuringStandard());

    f.close();
    form_.reset(); // returns with both workers still held
    EXPECT_TRUE(held->stops[1].stop_requested());
    held->release.count_down();
    held->measured.wait();
}

} // namespace
