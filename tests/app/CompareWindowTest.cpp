// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare Documents": the window opened from the file list, its rows against single scans,
// sorting, double-click, export, Cancel and closing.
#include "WindowTestSupport.h"

#include "analysis/DocumentComparison.h"
#include "analysis/MeasureDocument.h"
#include "app/CompareWindow.h"
#include "gui/FileListBox.h"
#include "report/ComparisonCsv.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>
#include <regex>

namespace {

class CompareTest : public WindowTest {
protected:
    // Right-clicks the file list and picks entry from its context menu.
    void useFileListMenu(const std::string& entry) {
        dialogs_.menuAnswer = entry;
        QWidget* viewport = form_->fileList->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, viewport->rect().center(),
                                viewport->mapToGlobal(viewport->rect().center()));
        QApplication::sendEvent(viewport, &event);
    }

    CompareWindow& compareAndWait() {
        useFileListMenu("Compare Documents...");
        CompareWindow* window = form_->compareWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->finished(); }, 20000));
        QApplication::processEvents(); // rows of documents that were in hand
        return *window;
    }

    // A double-click as the user makes it: a press and release, then the second press.
    static void doubleClick(QWidget* widget, const QPoint& at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    }

    // The width the widest cell of a column asks for.
    static int cellsHint(const CompareWindow& window, int column) {
        const QAbstractItemView* view = window.table;
        return view->sizeHintForColumn(column);
    }

    static std::vector<std::string> column(const CompareWindow& window, int column) {
        std::vector<std::string> texts;
        for (int row = 0; row < window.table->rowCount(); ++row) {
            texts.push_back(window.table->item(row, column)->text().toStdString());
        }
        return texts;
    }
};

TEST_F(CompareTest, RowsShowTheFiguresOfASingleScanWithTheLineBreakOptionInForce) {
    // Lines without full stops: the line-break option changes the sentence count.
    write("a.txt", "The cat sat\nThe dog ran far away\nA bird sang\n");
    write("b.html", "<p>Short words. Tiny ones, too.</p><p>Longer, complicated "
                    "sentences demonstrate readability measurements.</p>");
    write("c.txt", "");
    std::filesystem::copy_file(std::string(DOCUMENT_FIXTURES) + "/packages/bad-truncated.docx",
                               pathOf("d\xE9.docx")); // a name that is not UTF-8
    std::filesystem::create_directory(pathOf("folder.txt"));
    MainWindow& f = open();
    pick("a.txt");
    const std::string rawdoc = platform::readFileBytes(f.programFolder() + "rawdoc.txt");
    std::vector<int> sentences;

    for (const bool lineBreaks : {true, false}) {
        f.lineBreaksEndSentences->setChecked(lineBreaks);
        CompareWindow& window = compareAndWait();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Compare Documents"));
        EXPECT_EQ(column(window, CompareWindow::DocumentColumn),
                  (std::vector<std::string>{"a.txt", "b.html", "c.txt", "d\\xe9.docx"}));
        EXPECT_EQ(window.progress->value(), 4);
        EXPECT_EQ(window.status->text(), QStringLiteral("Done"));
        for (int row = 0; row < 3; ++row) {
            const DocumentMeasurement single =
                measureDocument(window.rows()[static_cast<std::size_t>(row)].path,
                                {.lineBreaksEndSentences = lineBreaks});
            EXPECT_EQ(window.rows()[static_cast<std::size_t>(row)].statistics, single.statistics)
                << row;
        }
        sentences.push_back(window.rows()[0].statistics.sentences);
        const auto cells = [&](int row) {
            std::vector<std::string> texts;
            for (int c = CompareWindow::CharsColumn; c < CompareWindow::ColumnCount; ++c) {
                texts.push_back(window.table->item(row, c)->text().toStdString());
            }
            return texts;
        };
        // As the main window's labels show them: averages with two decimals, ages whole.
        const TextStatistics& a = window.rows()[0].statistics;
        EXPECT_EQ(cells(0)[0], std::to_string(a.chars));
        EXPECT_EQ(cells(0)[4].size(), cells(0)[4].find('.') + 3) << cells(0)[4];
        constexpr int note = CompareWindow::NoteColumn - CompareWindow::CharsColumn;
        EXPECT_EQ(cells(0)[9], a.category);
        EXPECT_EQ(cells(0)[note], "");
        // Too short to measure: the zero record, as a single scan gives it.
        EXPECT_EQ(cells(2)[0], "0");
        EXPECT_EQ(cells(2)[9], "(unknown)");
        // Unreadable: the reason, naming the file as proselyn-scan would, and no figures.
        EXPECT_EQ(cells(3)[0], "");
        EXPECT_NE(cells(3)[note].find("d\\xe9.docx"), std::string::npos) << cells(3)[note];
        window.close();
        QApplication::processEvents();
    }
    EXPECT_NE(sentences[0], sentences[1]) << "the option in force is the main window's";
    EXPECT_EQ(platform::readFileBytes(f.programFolder() + "rawdoc.txt"), rawdoc)
        << "the main window's working copy is its own";
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(CompareTest, MenuAndTooltipShowTheShortcutWhichOpensTheWindowToo) {
    write("a.txt", "Some words here. More of them there.");
    MainWindow& f = open();
    useFileListMenu("");
    ASSERT_EQ(dialogs_.menus.size(), 1U);
    ASSERT_EQ(dialogs_.menus[0].size(), 1U);
    EXPECT_EQ(dialogs_.menus[0][0].text, "Compare Documents...");
    EXPECT_EQ(dialogs_.menus[0][0].shortcut, "Ctrl+Shift+C");
    EXPECT_TRUE(dialogs_.menus[0][0].enabled);
    EXPECT_EQ(f.compareWindow(), nullptr) << "a dismissed menu does nothing";
    EXPECT_TRUE(f.fileList->toolTip().contains(QStringLiteral("Ctrl+Shift+C")));

    QTest::keyClick(f.fileList, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(f.compareWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.compareWindow()->finished(); }));
    EXPECT_EQ(f.compareWindow()->rows().size(), 1U);

    // An empty list offers nothing to compare.
    f.fileList->setMask("*.none");
    useFileListMenu("Compare Documents...");
    EXPECT_FALSE(dialogs_.menus.back()[0].enabled);
}

TEST_F(CompareTest, NumbersSortByValueAndDoubleClickSelectsTheDocument) {
    // About 9, 10 and 100 words: as text the counts would sort the hundred first.
    const auto words = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "word ";
        }
        return text + ".";
    };
    write("nine.txt", words(9));
    write("ten.txt", words(10));
    write("hundred.txt", words(100));
    MainWindow& f = open();
    CompareWindow& window = compareAndWait();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHeaderView* header = window.table->horizontalHeader();
    const QPoint wordsHeading(header->sectionViewportPosition(CompareWindow::WordsColumn) + 5,
                              header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, wordsHeading);
    EXPECT_EQ(column(window, CompareWindow::DocumentColumn),
              (std::vector<std::string>{"nine.txt", "ten.txt", "hundred.txt"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, wordsHeading);
    EXPECT_EQ(column(window, CompareWindow::DocumentColumn),
              (std::vector<std::string>{"hundred.txt", "ten.txt", "nine.txt"}));

    // Row 1 is now "ten.txt".
    QTableWidgetItem* ten = window.table->item(1, CompareWindow::WordsColumn);
    doubleClick(window.table->viewport(), window.table->visualItemRect(ten).center());
    EXPECT_EQ(f.fileList->fileName(), pathOf("ten.txt"));
    waitForFigures();
    const std::int32_t tenWords = window.rows()[2].statistics.words; // hundred, nine, ten
    EXPECT_EQ(f.documentPath(), pathOf("ten.txt"));
    EXPECT_EQ(f.measurement().statistics.words, tenWords);
    EXPECT_TRUE(f.statisticsLabel->text().contains(QStringLiteral("Words: %1").arg(tenWords)));

    // A document no longer listed is said so.
    f.fileList->setMask("h*.txt");
    doubleClick(window.table->viewport(), window.table->visualItemRect(ten).center());
    ASSERT_EQ(dialogs_.information.size(), 1U);
    EXPECT_EQ(dialogs_.information[0], "ten.txt is no longer in the list.");
}

TEST_F(CompareTest, ExportWritesEveryRowAsCsvAndCancelWritesNothing) {
    write("one, two.txt", "First sentence here. Second \"quoted\" sentence there.");
    write("z.txt", "Another document with a few words in it.");
    open();
    CompareWindow& window = compareAndWait();
    ASSERT_TRUE(window.exportButton->isEnabled());

    clickOn(window.exportButton); // the user cancels the save dialog
    ASSERT_EQ(dialogs_.saveSuggested.size(), 1U);
    EXPECT_EQ(dialogs_.saveSuggested[0], pathOf("comparison.csv"));
    EXPECT_EQ(dialogs_.saveTitle, "Export as CSV");
    EXPECT_FALSE(platform::pathExists(pathOf("comparison.csv")));

    dialogs_.saveAnswer = pathOf("out.csv");
    clickOn(window.exportButton);
    const std::string csv = platform::readFileBytes(pathOf("out.csv"));
    EXPECT_EQ(csv, comparisonCsv(window.rows()));
    EXPECT_TRUE(csv.starts_with("path,file_too_large,chars,words,sentences,syllables,"));
    EXPECT_NE(csv.find("\"" + pathOf("one, two.txt") + "\",false,"), std::string::npos) << csv;

    dialogs_.saveAnswer = pathOf("missing-folder/out.csv");
    clickOn(window.exportButton);
    ASSERT_EQ(dialogs_.errors.size(), 1U);
    EXPECT_NE(dialogs_.errors[0].find("missing-folder/out.csv"), std::string::npos);
}

TEST_F(CompareTest, CancelStopsTheRestAndClosingCancels) {
    std::string text;
    while (text.size() < 20000) {
        text += "A sentence of some length, with words that repeat and repeat. ";
    }
    for (int i = 0; i < 400; ++i) {
        platform::writeText(pathOf("doc" + std::to_string(1000 + i) + ".txt"), text,
                            platform::WriteMode::Scratch);
    }
    MainWindow& f = open();
    QTest::keyClick(f.fileList, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    CompareWindow* window = f.compareWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->cancelButton->isEnabled());
    EXPECT_FALSE(window->exportButton->isEnabled()) << "only whole comparisons are exported";
    clickOn(window->cancelButton);
    QApplication::processEvents();
    EXPECT_TRUE(window->finished());
    EXPECT_EQ(window->status->text(), QStringLiteral("Cancelled"));
    EXPECT_FALSE(window->cancelButton->isEnabled());
    const int scanned = window->progress->value();
    EXPECT_LT(scanned, 400);
    const std::vector<std::string> notes = column(*window, CompareWindow::NoteColumn);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "(not scanned)"), 400 - scanned);
    QTest::qWait(50);
    EXPECT_EQ(window->progress->value(), scanned) << "nothing starts after Cancel";

    // A second comparison, closed while it runs: the window goes, the main window stays.
    QTest::keyClick(f.fileList, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QPointer<CompareWindow> running = f.compareWindow();
    ASSERT_FALSE(running.isNull());
    running->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return running.isNull(); }));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(dialogs_.errors.empty());
}

// Cancel and closing return at once while a worker is held inside a document's measurement,
// which is then asked to stop; the documents in hand are not scanned.
TEST_F(CompareTest, CancelAndCloseReturnWhileAWorkerMeasures) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closed" : "cancelled");
        // Shared with the worker, which may outlive this frame by a few instructions.
        struct Held {
            std::latch entered{1};
            std::latch release{1};
            std::latch measured{1};
            std::atomic<bool> stopAsked = false;
        };
        const auto held = std::make_shared<Held>();
        auto* window =
            new CompareWindow(folder(), {"held.txt", "next.txt"}, true, 1, nullptr,
                              [held](const std::string& path, bool, std::stop_token stop) {
                                  held->entered.count_down();
                                  held->release.wait();
                                  held->stopAsked = stop.stop_requested();
                                  held->measured.count_down();
                                  ComparisonRow row;
                                  row.path = path;
                                  return row;
                              });
        const QPointer<CompareWindow> shown = window;
        window->show();
        held->entered.wait();
        if (closing) {
            window->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }));
        } else {
            clickOn(window->cancelButton);
            EXPECT_EQ(window->status->text(), QStringLiteral("Cancelled"));
            EXPECT_EQ(column(*window, CompareWindow::NoteColumn),
                      (std::vector<std::string>{"(not scanned)", "(not scanned)"}));
        }
        held->release.count_down(); // only now: had Cancel or closing waited, never reached
        held->measured.wait();
        EXPECT_TRUE(held->stopAsked);
        if (!closing) {
            QApplication::processEvents();
            EXPECT_EQ(window->progress->value(), 0) << "no row arrives after Cancel";
            delete window;
        }
    }
}

TEST_F(CompareTest, TheWindowFitsTheScreenItsHeadingsAndItsRows) {
    write("a.txt", "Short words here. And some more of them there.");
    write("b.txt", "Another text, which has a few more words in it than the first one.");
    open();
    CompareWindow& window = compareAndWait();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Inside the screen, which here is smaller than the 900 pixels asked for.
    const QRect screen = window.screen()->availableGeometry();
    ASSERT_LT(screen.width(), 900) << "the test screen must be the small one";
    EXPECT_TRUE(screen.contains(window.geometry()))
        << window.geometry().x() << "," << window.geometry().width();
    EXPECT_TRUE(window.exportButton->isVisible());

    // Every heading whole (its sort arrow too), every cell whole, rows one line high.
    const auto expectWhole = [&] {
        QHeaderView* header = window.table->horizontalHeader();
        for (int column = 0; column < CompareWindow::ColumnCount; ++column) {
            SCOPED_TRACE(column);
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
            EXPECT_GE(header->sectionSize(column), cellsHint(window, column));
        }
    };
    expectWhole();
    const int line = window.table->fontMetrics().height();
    EXPECT_GE(window.table->rowHeight(0), line);
    EXPECT_LE(window.table->rowHeight(0), line + line / 2);

    // A wider window (wider than this small screen has room for, and than every column needs):
    // the columns share the room.
    window.resize(2400, window.height());
    QApplication::processEvents();
    expectWhole();
    int total = 0;
    for (int column = 0; column < CompareWindow::ColumnCount; ++column) {
        total += window.table->horizontalHeader()->sectionSize(column);
    }
    EXPECT_EQ(total, window.table->viewport()->width());
    EXPECT_GT(window.table->columnWidth(CompareWindow::CharsColumn),
              cellsHint(window, CompareWindow::CharsColumn));
}

// The columns overflow the window: the Document column stays at the left, over the table's own,
// showing the same rows at the same heights with the same selection, while the others scroll
// under it; a sort brings its column into view beside it.
TEST_F(CompareTest, TheDocumentColumnStaysInViewAndASortBringsItsColumnIn) {
    for (int i = 0; i < 40; ++i) {
        write("doc" + std::to_string(10 + i) + ".txt",
              std::string(static_cast<std::size_t>(i + 1), 'x') + " is a word. Another one.");
    }
    MainWindow& f = open();
    CompareWindow& window = compareAndWait();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FrozenColumnTable* table = window.table;
    QTableView* frozen = table->frozenColumn();
    ASSERT_GT(table->horizontalScrollBar()->maximum(), 0) << "the columns must overflow";
    ASSERT_GT(table->verticalScrollBar()->maximum(), 0) << "the rows must overflow";
    const int documentWidth = table->columnWidth(CompareWindow::DocumentColumn);

    const auto expectInView = [&](int column) {
        SCOPED_TRACE(column);
        const int left = table->columnViewportPosition(column);
        EXPECT_GE(left, documentWidth);
        EXPECT_LE(left + table->columnWidth(column), table->viewport()->width());
    };
    // The frozen column lies over the table's first one, row for row.
    const auto expectFrozenOverTable = [&] {
        EXPECT_TRUE(frozen->isVisible());
        EXPECT_EQ(frozen->x(), table->viewport()->x());
        EXPECT_EQ(frozen->columnWidth(0), documentWidth);
        EXPECT_EQ(frozen->viewport()->mapToGlobal(QPoint(0, 0)).y(),
                  table->viewport()->mapToGlobal(QPoint(0, 0)).y());
        for (const int y : {2, table->viewport()->height() / 2, table->viewport()->height() - 3}) {
            SCOPED_TRACE(y);
            const QModelIndex inFrozen = frozen->indexAt(QPoint(5, y));
            const QModelIndex inTable = table->indexAt(QPoint(table->viewport()->width() - 5, y));
            EXPECT_EQ(inFrozen.row(), inTable.row());
            EXPECT_EQ(inFrozen.column(), CompareWindow::DocumentColumn);
        }
    };

    window.sortByColumn(CompareWindow::AutomatedReadabilityColumn);
    EXPECT_GT(table->horizontalScrollBar()->value(), 0);
    expectInView(CompareWindow::AutomatedReadabilityColumn);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    QApplication::processEvents();
    expectFrozenOverTable();

    // Back to a column on the left, now scrolled away under the frozen one.
    window.sortByColumn(CompareWindow::CharsColumn);
    expectInView(CompareWindow::CharsColumn);
    expectFrozenOverTable();

    // The keyboard moves the selection shown in both; a cell never hides under the frozen one.
    table->setFocus();
    table->setCurrentCell(0, CompareWindow::NoteColumn);
    for (int i = 0; i < CompareWindow::NoteColumn - 1; ++i) {
        QTest::keyClick(table, Qt::Key_Left);
    }
    EXPECT_EQ(table->currentColumn(), CompareWindow::CharsColumn);
    expectInView(CompareWindow::CharsColumn);
    EXPECT_TRUE(frozen->selectionModel()->isRowSelected(0, {}));

    // A click on the frozen heading sorts by document; a double-click on a name chooses it.
    QHeaderView* frozenHeading = frozen->horizontalHeader();
    QTest::mouseClick(frozenHeading->viewport(), Qt::LeftButton, {},
                      QPoint(5, frozenHeading->height() / 2));
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), CompareWindow::DocumentColumn);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    table->scrollToTop();
    QApplication::processEvents();
    EXPECT_EQ(window.nameAtRow(1), "doc11.txt");
    doubleClick(frozen->viewport(), frozen->visualRect(frozen->model()->index(1, 0)).center());
    EXPECT_EQ(f.fileList->fileName(), pathOf("doc11.txt"));
    waitForFigures();
}

TEST_F(CompareTest, ReadabilitySortsByLevel) {
    // Two of each sentence: the last one of a text is not counted.
    const auto twice = [](const std::string& sentence) { return sentence + sentence + "\n"; };
    write("easy.txt", "Go. Run. Sit. Eat. Nap.\n"); // Primer
    write("hard.txt", twice("Institutional considerations notwithstanding, comprehensive "
                            "organizational restructuring necessitates extraordinarily "
                            "sophisticated interdepartmental communication methodologies. "));
    write("kid.txt", "The cat sat on the mat and the dog ran in the park with a ball. "
                     "The sun was hot.\n"); // Young adult fiction
    write("middle.txt", twice("The garden was quiet in the early morning, and the gardener "
                              "walked slowly between the long rows of vegetables. "));
    write("empty.txt", "");
    open();
    CompareWindow& window = compareAndWait();
    window.sortByColumn(CompareWindow::ReadabilityColumn);
    // Written out from the levels, easiest first; none of these is alphabetical.
    const std::vector<std::string> levels = {
        "(unknown)",     "Primer",       "Children's story",  "Young adult fiction",
        "Adult fiction", "News article", "High school essay", "College thesis"};
    const std::vector<std::string> shown = column(window, CompareWindow::ReadabilityColumn);
    std::vector<std::size_t> ranks;
    for (const std::string& level : shown) {
        const auto at = std::find(levels.begin(), levels.end(), level);
        ASSERT_NE(at, levels.end()) << level;
        ranks.push_back(static_cast<std::size_t>(at - levels.begin()));
    }
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end())) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"(unknown)", "Primer", "Young adult fiction",
                                               "News article", "College thesis"}));
    window.sortByColumn(CompareWindow::ReadabilityColumn);
    EXPECT_EQ(column(window, CompareWindow::ReadabilityColumn).front(), "College thesis");
}

// The six formulas of the standard measurement, one decimal each; sorted by value (as text,
// "116.1" would come before "7.2"), with "n/a" and then the rows without figures last in
// either order.
TEST_F(CompareTest, TheFormulaColumnsHoldTheValuesAndSortByNumber) {
    // Flesch Reading Ease: 206.835 - 1.015*6 - 84.6*6/6 = 116.1 and
    // 206.835 - 1.015*6 - 84.6*8/6 = 87.9; museum.txt of the proselyn-scan tests gives 7.2.
    write("a-cat.txt", "The cat sat on the mat.\n");
    write("b-garden.txt", "The children played in the garden.\n");
    write("c-museum.txt",
          "Everybody visited the beautiful museum.\nThen Jonathan saw the museum.\n");
    write("d-dashes.txt", "-- ... --\n"); // no word, so no sentence: no values
    std::filesystem::copy_file(std::string(DOCUMENT_FIXTURES) + "/packages/bad-truncated.docx",
                               pathOf("e-broken.docx")); // fails: no figures at all
    open();
    CompareWindow& window = compareAndWait();
    const auto formulas = [&](int row) {
        std::vector<std::string> texts;
        for (int c = CompareWindow::FleschReadingEaseColumn;
             c <= CompareWindow::AutomatedReadabilityColumn; ++c) {
            texts.push_back(window.table->item(row, c)->text().toStdString());
        }
        return texts;
    };
    EXPECT_EQ(window.table->horizontalHeaderItem(CompareWindow::FleschReadingEaseColumn)->text(),
              QStringLiteral("Flesch Reading Ease"));
    EXPECT_EQ(window.table->horizontalHeaderItem(CompareWindow::AutomatedReadabilityColumn)->text(),
              QStringLiteral("Automated Readability Index"));
    EXPECT_EQ(formulas(2),
              (std::vector<std::string>{"7.2", "13.5", "18.0", "13.0", "12.4", "8.4"}));
    EXPECT_EQ(formulas(3), std::vector<std::string>(6, "n/a"));
    EXPECT_EQ(formulas(4), std::vector<std::string>(6, ""));

    window.sortByColumn(CompareWindow::FleschReadingEaseColumn);
    EXPECT_EQ(column(window, CompareWindow::FleschReadingEaseColumn),
              (std::vector<std::string>{"7.2", "87.9", "116.1", "n/a", ""}));
    window.sortByColumn(CompareWindow::FleschReadingEaseColumn);
    EXPECT_EQ(column(window, CompareWindow::FleschReadingEaseColumn),
              (std::vector<std::string>{"116.1", "87.9", "7.2", "n/a", ""}));
    EXPECT_EQ(column(window, CompareWindow::DocumentColumn),
              (std::vector<std::string>{"a-cat.txt", "b-garden.txt", "c-museum.txt", "d-dashes.txt",
                                        "e-broken.docx"}));

    // The export has them after the columns it had, as proselyn-scan --csv -s writes them.
    dialogs_.saveAnswer = pathOf("out.csv");
    window.exportCsv();
    const std::string csv = platform::readFileBytes(pathOf("out.csv"));
    EXPECT_TRUE(csv.starts_with("path,file_too_large,chars,words,sentences,syllables,"
                                "words_per_sentence,chars_per_word,syllables_per_word,"
                                "reading_age,grade_level,category,error,standard_words,"
                                "standard_sentences,standard_paragraphs,standard_syllables,"
                                "standard_letters,standard_polysyllables,"
                                "standard_complex_words,flesch_reading_ease,"
                                "flesch_kincaid_grade,gunning_fog,smog,coleman_liau,"
                                "automated_readability,"))
        << csv;
    const std::size_t museum = csv.find(",High school essay,,");
    ASSERT_NE(museum, std::string::npos) << csv;
    const std::string rest = csv.substr(museum);
    EXPECT_TRUE(
        std::regex_search(rest, std::regex("^,High school essay,,(\\d+,){7}7\\.2,13\\.5,"
                                           "18\\.0,13\\.0,12\\.4,8\\.4,0\\.0,50\\.0,3,9\\.0\n")))
        << rest;
}

// The shares of hard and very hard sentences and the reading time, sorted by value, following
// the target grade on the screen and in the export.
TEST_F(CompareTest, TheSentenceColumnsFollowTheTargetGrade) {
    // Grades by hand (tests/analysis/HardSentencesTest.cpp): "The cat sat on the mat." -1.5;
    // the museum's 0.39*5 + 11.8*14/5 - 15.59 = 19.4 and 0.39*5 + 11.8*9/5 - 15.59 = 7.6; the
    // committee's 14.9 and "She was happy." 1.3. Reading times at 238 words a minute: 6, 10
    // and 16 words are 1.5, 2.5 and 4.0 seconds.
    write("a-cat.txt", "The cat sat on the mat.\n");
    write("b-museum.txt",
          "Everybody visited the beautiful museum.\nThen Jonathan saw the museum.\n");
    write("c-committee.txt", "The committee recommended that the authorities reconsider the "
                             "proposal before the next meeting. She was happy.\n");
    write("d-dashes.txt", "-- ... --\n"); // no sentence: no share
    open();
    CompareWindow& window = compareAndWait();
    const auto cells = [&](int row) {
        std::vector<std::string> texts;
        for (int c = CompareWindow::HardSentencesColumn; c <= CompareWindow::ReadingTimeColumn;
             ++c) {
            texts.push_back(window.table->item(row, c)->text().toStdString());
        }
        return texts;
    };
    EXPECT_EQ(window.table->horizontalHeaderItem(CompareWindow::HardSentencesColumn)->text(),
              QStringLiteral("Hard sentences"));
    EXPECT_EQ(window.table->horizontalHeaderItem(CompareWindow::ReadingTimeColumn)->text(),
              QStringLiteral("Reading time"));
    EXPECT_EQ(cells(0), (std::vector<std::string>{"0.0%", "0.0%", "0:02"}));
    EXPECT_EQ(cells(1), (std::vector<std::string>{"0.0%", "50.0%", "0:03"}));
    EXPECT_EQ(cells(2), (std::vector<std::string>{"0.0%", "50.0%", "0:04"}));
    EXPECT_EQ(cells(3), (std::vector<std::string>{"n/a", "n/a", "0:00"}));

    window.setTargetGrade(12);
    EXPECT_EQ(cells(1), (std::vector<std::string>{"0.0%", "50.0%", "0:03"}));
    EXPECT_EQ(cells(2), (std::vector<std::string>{"50.0%", "0.0%", "0:04"}));
    window.sortByColumn(CompareWindow::HardSentencesColumn);
    window.sortByColumn(CompareWindow::HardSentencesColumn);
    EXPECT_EQ(
        column(window, CompareWindow::DocumentColumn),
        (std::vector<std::string>{"c-committee.txt", "a-cat.txt", "b-museum.txt", "d-dashes.txt"}));
    window.sortByColumn(CompareWindow::ReadingTimeColumn);
    EXPECT_EQ(column(window, CompareWindow::ReadingTimeColumn),
              (std::vector<std::string>{"0:00", "0:02", "0:03", "0:04"}));

    dialogs_.saveAnswer = pathOf("out.csv");
    window.exportCsv();
    const std::string csv = platform::readFileBytes(pathOf("out.csv"));
    EXPECT_NE(csv.find("automated_readability,hard_sentences_percent,very_hard_sentences_percent,"
                       "reading_time_seconds,target_grade\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",50.0,0.0,4,12.0\n"), std::string::npos) << csv;
    EXPECT_EQ(csv, comparisonCsv(window.rows(), 12));
}

TEST_F(CompareTest, AnOpenComparisonSaysWhenTheListMovesToAnotherFolder) {
    write("a.txt", "Words in the first folder. More words here.");
    write("other/a.txt", "A document of the same name in another folder.");
    MainWindow& f = open();
    CompareWindow& window = compareAndWait();
    window.show();
    EXPECT_FALSE(window.staleNote->isVisible());

    dialogs_.folderAnswer = pathOf("other");
    clickOn(f.browseButton);
    ASSERT_EQ(f.fileList->directory(), pathOf("other"));
    EXPECT_TRUE(window.staleNote->isVisible());
    // Its row names a document of the folder listed before: it is not picked in the new one.
    doubleClick(window.table->viewport(),
                window.table->visualItemRect(window.table->item(0, 0)).center());
    ASSERT_EQ(dialogs_.information.size(), 1U);
    EXPECT_EQ(dialogs_.information[0], "a.txt is no longer in the list.");
    EXPECT_TRUE(f.fileList->selectedItems().isEmpty());

    // Back in the folder compared (here by a hand-over), the note goes.
    f.openHandedOver(folder());
    EXPECT_FALSE(window.staleNote->isVisible());
    doubleClick(window.table->viewport(),
                window.table->visualItemRect(window.table->item(0, 0)).center());
    EXPECT_EQ(f.fileList->fileName(), pathOf("a.txt"));
    EXPECT_EQ(dialogs_.information.size(), 1U);
}

TEST_F(CompareTest, ANameWithALineBreakIsOneVisibleRowAndExportedExactly) {
    write("two\nlines.txt", "A name with a line break. It is still one document.");
    write("tab\there.txt", "Another odd name. With a tab in it.");
    MainWindow& f = open();
    // One row each, the control characters shown as escapes.
    EXPECT_EQ(f.fileList->count(), 2);
    EXPECT_EQ(f.fileList->item(0)->text(), QStringLiteral("tab\\there.txt"));
    EXPECT_EQ(f.fileList->item(1)->text(), QStringLiteral("two\\nlines.txt"));
    EXPECT_EQ(f.fileList->nameAt(1), "two\nlines.txt");
    CompareWindow& window = compareAndWait();
    EXPECT_EQ(window.table->item(1, CompareWindow::DocumentColumn)->text(),
              QStringLiteral("two\\nlines.txt"));
    EXPECT_EQ(window.nameAtRow(1), "two\nlines.txt");

    dialogs_.saveAnswer = pathOf("out.csv");
    clickOn(window.exportButton);
    const std::string csv = platform::readFileBytes(pathOf("out.csv"));
    EXPECT_EQ(csv, comparisonCsv(window.rows()));
    EXPECT_NE(csv.find("\n\"" + pathOf("two\nlines.txt") + "\",false,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find('\r'), std::string::npos) << "\\n line ends, the name as it is";
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4) << "header, two rows, one in a name";
}

} // namespace
