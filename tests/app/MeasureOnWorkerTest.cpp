// SPDX-License-Identifier: GPL-3.0-or-later
// The selected document measured on a worker: a newer selection wins over one in flight, and a
// document changed on disk is measured again without a click, the view kept.
#include "WindowTestSupport.h"

#include "gui/SentencesView.h"
#include "system/FileError.h"

#include <QFutureWatcherBase>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <stop_token>

namespace {

class MeasureOnWorkerTest : public WindowTest {
protected:
    // Waits for anything: the worker's results come through the event loop.
    static bool eventually(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 20'000);
    }
    // Every result of a worker has reached the window, and been shown or dropped.
    bool workersDone() const {
        return eventually([this] { return form_->findChildren<QFutureWatcherBase*>().isEmpty(); });
    }
    std::string selectedWord() const {
        const QList<QListWidgetItem*> selected = form_->wordList->selectedItems();
        return selected.size() == 1 ? selected[0]->text().toStdString() : std::string();
    }
};

std::string manySentences(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "A long document says the same thing over and over again.\n";
    }
    return text;
}

TEST_F(MeasureOnWorkerTest, TheNewestSelectionWinsOverAMeasurementInFlight) {
    write("large.txt", manySentences(20'000));
    write("small.txt", "The cat sat. The cat ran.\n");
    MainWindow& f = open();
    // The large document is held on its worker until the small one shows; it is then measured
    // whole, so only the window can drop its figures.
    struct Held {
        std::latch started{1};
        std::latch release{1};
        std::atomic<bool> stopAsked = false;
    };
    const auto held = std::make_shared<Held>();
    f.setDocumentMeasure([held](const std::string& path, const MeasureOptions& options) {
        if (path.ends_with("large.txt")) {
            held->started.count_down();
            held->release.wait();
            held->stopAsked = options.stop.stop_requested();
            MeasureOptions whole = options;
            whole.stop = {};
            return measureDocument(path, whole);
        }
        return measureDocument(path, options);
    });

    click("large.txt");
    held->started.wait();
    EXPECT_TRUE(f.measuringDocument());
    EXPECT_TRUE(f.statisticsLabel->text().isEmpty()) << "no figures until they are measured";
    pick("small.txt");
    EXPECT_TRUE(f.statisticsLabel->text().contains(QStringLiteral("Words: 7")));
    EXPECT_EQ(f.documentPath(), pathOf("small.txt"));

    held->release.count_down();
    ASSERT_TRUE(workersDone());
    EXPECT_TRUE(held->stopAsked) << "the newer selection cancels the older";
    EXPECT_TRUE(f.statisticsLabel->text().contains(QStringLiteral("Words: 7")));
    EXPECT_EQ(f.documentPath(), pathOf("small.txt"));
    EXPECT_EQ(f.measurement().statistics.words, 7);
    EXPECT_FALSE(f.measuringDocument());
    EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(MeasureOnWorkerTest, ADocumentThatCannotBeReadSaysWhyOnceItsWorkerIsDone) {
    write("good.txt", "The cat sat. The cat ran.\n");
    write("locked.txt", "Nobody may read this.\n");
    MainWindow& f = open();
    f.setDocumentMeasure([](const std::string& path, const MeasureOptions& options) {
        if (path.ends_with("locked.txt")) {
            throw platform::FileError("open", path, "Permission denied");
        }
        return measureDocument(path, options);
    });
    pick("good.txt");
    pick("locked.txt");
    EXPECT_EQ(dialogs_.errors, std::vector<std::string>{"Cannot open \"" + pathOf("locked.txt") +
                                                        "\": Permission denied"});
    EXPECT_TRUE(f.statisticsLabel->text().isEmpty()) << "nothing of the document before";
    EXPECT_EQ(f.wordList->count(), 0);
    EXPECT_EQ(f.measurement().statistics.words, 0);
}

// A word processor saves by writing a new file and renaming it over the old one, or by writing
// the file in place; the window follows either, as often as it happens.
TEST_F(MeasureOnWorkerTest, ADocumentChangedOnDiskIsMeasuredAgainWithItsViewKept) {
    const std::string path = write("draft.txt", "The cat sat. The cat ran. The dog ran.\n");
    MainWindow& f = open();
    pick("draft.txt");
    ASSERT_TRUE(f.statisticsLabel->text().contains(QStringLiteral("Words: 10")));
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    f.wordList->setCurrentRow(1); // "ran - 2"
    ASSERT_EQ(selectedWord(), "ran - 2");

    // Written beside it and renamed over it.
    platform::writeText(path, "The cat sat. The cat ran. The dog ran. A bird ran off.\n");
    ASSERT_TRUE(eventually([&] { return f.measurement().statistics.words == 14; }));
    EXPECT_FALSE(f.measuringDocument());
    EXPECT_TRUE(f.statisticsLabel->text().contains(QStringLiteral("Words: 14")));
    EXPECT_EQ(f.pages->currentWidget(), f.wordFrequencyTab);
    EXPECT_EQ(selectedWord(), "ran - 3");

    // Written in place, after the rename: still watched.
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << "The bird ran. The bird sat.\n";
    }
    ASSERT_TRUE(eventually([&] { return f.measurement().statistics.words == 7; }));
    EXPECT_EQ(f.pages->currentWidget(), f.wordFrequencyTab);
    EXPECT_EQ(selectedWord(), "") << "the word is gone from the list";
    EXPECT_TRUE(dialogs_.errors.empty());

    // Gone: said as for a file that cannot be read, and measured again once it is back.
    std::filesystem::remove(path);
    ASSERT_TRUE(eventually([&] { return !dialogs_.errors.empty(); }));
    EXPECT_EQ(dialogs_.errors,
              std::vector<std::string>{"Cannot open \"" + path + "\": No such file or directory"});
    EXPECT_TRUE(f.statisticsLabel->text().isEmpty());
    platform::writeText(path, "The cat sat.\n");
    ASSERT_TRUE(eventually([&] { return f.measurement().statistics.words == 4; }));
    EXPECT_EQ(dialogs_.errors.size(), 1U);
}

// The Sentences tab keeps the sentence selected, by its number in the document, while there is
// one of that number.
TEST_F(MeasureOnWorkerTest, ADocumentChangedOnDiskKeepsTheSelectedSentence) {
    const std::string path = write("draft.txt", "The cat sat. The dog ran. A bird sang.\n");
    MainWindow& f = open();
    pick("draft.txt");
    const auto sentencesShown = [&](std::size_t count) {
        return eventually([&] {
            return !f.measuringDocument() && !f.measuringStandard() &&
                   f.sentencesView->sentences().size() == count;
        });
    };
    ASSERT_TRUE(sentencesShown(3));
    f.pages->setCurrentWidget(f.sentencesView);
    f.sentencesView->selectSentence(1);

    platform::writeText(path, "The cat sat. The dog ran away. A bird sang. It rained.\n");
    ASSERT_TRUE(sentencesShown(4));
    EXPECT_EQ(f.pages->currentWidget(), f.sentencesView);
    EXPECT_EQ(f.sentencesView->selectedSentence(), std::optional<std::size_t>(1));
    EXPECT_TRUE(f.sentencesView->paragraphView->toPlainText().contains(QStringLiteral("ran away")));

    platform::writeText(path, "The cat sat.\n");
    ASSERT_TRUE(sentencesShown(1));
    EXPECT_EQ(f.sentencesView->selectedSentence(), std::nullopt) << "no second sentence now";
}

// Other files of the folder changing (the working copy is written beside the documents here)
// do not measure the document again. Nothing comes to wait for: the test waits well past the
// quiet time of a burst of changes.
TEST_F(MeasureOnWorkerTest, OtherFilesOfTheFolderChangingLeaveTheDocumentAlone) {
    write("draft.txt", "The cat sat. The cat ran. The dog ran.\n");
    MainWindow& f = open();
    const auto measured = std::make_shared<std::atomic<int>>(0);
    f.setDocumentMeasure([measured](const std::string& path, const MeasureOptions& options) {
        ++*measured;
        return measureDocument(path, options);
    });
    pick("draft.txt");
    ASSERT_TRUE(platform::fileExists(f.workingCopyPath()));
    QTest::qWait(1'000);
    EXPECT_EQ(*measured, 1) << "the working copy written beside it";
    write("other.txt", "Another document.\n");
    QTest::qWait(1'000);
    EXPECT_EQ(*measured, 1) << "another document";
    write("draft.txt", "The cat sat.\n");
    ASSERT_TRUE(eventually([&] { return f.measurement().statistics.words == 4; }));
    ASSERT_TRUE(workersDone());
    EXPECT_EQ(*measured, 2);
}

} // namespace
