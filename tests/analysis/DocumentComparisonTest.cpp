// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing documents: the CSV form, a row's figures against a single scan, and the workers.
#include "analysis/ComparisonRun.h"
#include "analysis/MeasureDocument.h"
#include "report/ComparisonCsv.h"
#include "report/CsvText.h"
#include "system/TextFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <latch>
#include <memory>
#include <mutex>
#include <set>

namespace {

TEST(CsvText, QuotesOnlyWhatNeedsIt) {
    const struct {
        std::string field;
        std::string written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {" padded", "\" padded\""},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(c.field), c.written) << c.field;
    }
    EXPECT_EQ(csvRecord({"word", "count"}), "word,count\r\n");
    EXPECT_EQ(csvRecord({"a,b", "", "3"}), "\"a,b\",,3\r\n");
}

TEST(CsvText, NumbersReadBackExactly) {
    for (const double value : {0.0, 1.0, 0.1, 4.5, 2.0 / 3.0, 1e-7, -13.25, 123456789.125}) {
        EXPECT_EQ(std::stod(csvNumber(value)), value) << csvNumber(value);
    }
    EXPECT_EQ(csvNumber(2.0 / 3.0), "0.6666666666666666");
    EXPECT_EQ(csvNumber(17.0), "17");
}

std::vector<std::string> documentsToCompare() {
    std::vector<std::string> paths;
    for (const std::string folder : {PROSELYN_SAMPLES, PROSELYN_CLI_FIXTURES, DOCUMENT_FIXTURES,
                                     DOCUMENT_FIXTURES "/packages"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The decompression bombs take seconds each and say nothing more here.
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with("bomb")) {
                paths.push_back(entry.path().string());
            }
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(DocumentComparison, RowsHoldTheFiguresOfASingleScan) {
    const std::vector<std::string> paths = documentsToCompare();
    ASSERT_GT(paths.size(), 10U);
    int failed = 0;
    int measured = 0;
    for (const bool lineBreaks : {true, false}) {
        for (const std::string& path : paths) {
            const ComparisonRow row = compareDocument(path, lineBreaks);
            DocumentMeasurement single;
            try {
                single = measureDocument(path, {.lineBreaksEndSentences = lineBreaks});
            } catch (const std::exception& error) {
                EXPECT_EQ(row.outcome, ComparisonOutcome::Failed) << path;
                EXPECT_EQ(row.error, error.what());
                ++failed;
                continue;
            }
            EXPECT_EQ(row.outcome, single.fileTooLarge ? ComparisonOutcome::TooLarge
                                                       : ComparisonOutcome::Scanned)
                << path << " " << row.error;
            EXPECT_EQ(row.statistics, single.statistics) << path << " " << lineBreaks;
            measured += row.statistics.words > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(failed, 0) << "the broken packages are among them";
    EXPECT_GT(measured, 20);
}

// A row's standard measurement, counted by hand: words by ICU's boundaries, syllables as the
// pronouncing dictionary has them, letters those of the words.
TEST(DocumentComparison, RowsHoldTheStandardMeasurementCountedByHand) {
    const struct {
        std::string file;
        StandardCounts counts;
        double fleschReadingEase, fleschKincaidGrade;
    } cases[] = {
        // "Everybody visited the beautiful museum." 5 words, 9+7+3+9+6 = 34 letters, 4+3+1+3+3
        // = 14 syllables; "Then Jonathan saw the museum." 5 words, 4+8+3+3+6 = 24 letters,
        // 1+3+1+1+3 = 9 syllables. Six words of three syllables or more, two of them no complex
        // word: "Jonathan" a name, "visited" three only by its -ed.
        // Reading ease 206.835 - 1.015 * 10/2 - 84.6 * 23/10 = 206.835 - 5.075 - 194.58 = 7.18;
        // grade 0.39 * 5 + 11.8 * 2.3 - 15.59 = 1.95 + 27.14 - 15.59 = 13.5. The two lines,
        // without a blank line between them, are one paragraph.
        {"museum.txt", {10, 2, 23, 58, 6, 4, 1}, 7.18, 13.5},
        // Three sentences (the ';' ends none) of 5, 8 and 5 words of one syllable each, 15 + 24
        // + 16 = 55 letters. Reading ease 206.835 - 1.015 * 6 - 84.6 * 1 = 116.145; grade
        // 0.39 * 6 + 11.8 * 1 - 15.59 = -1.45. Its three lines are one paragraph.
        {"cat-and-dog.txt", {18, 3, 18, 55, 0, 0, 1}, 116.145, -1.45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ComparisonRow row = compareDocument(PROSELYN_CLI_FIXTURES "/" + c.file, true);
        ASSERT_EQ(row.outcome, ComparisonOutcome::Scanned) << row.error;
        EXPECT_EQ(row.standard.counts, c.counts);
        ASSERT_TRUE(row.standard.scores.fleschReadingEase.has_value());
        ASSERT_TRUE(row.standard.scores.fleschKincaidGrade.has_value());
        EXPECT_NEAR(*row.standard.scores.fleschReadingEase, c.fleschReadingEase, 1e-9);
        EXPECT_NEAR(*row.standard.scores.fleschKincaidGrade, c.fleschKincaidGrade, 1e-9);
    }
}

TEST(DocumentComparison, UnreadableAndMissingDocumentsSayWhy) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.file("looks-like.txt"));
    const ComparisonRow aFolder = compareDocument(folder.file("looks-like.txt"), true);
    EXPECT_EQ(aFolder.outcome, ComparisonOutcome::Failed);
    EXPECT_NE(aFolder.error.find("looks-like.txt"), std::string::npos) << aFolder.error;

    const ComparisonRow gone = compareDocument(folder.file("gone.txt"), true);
    EXPECT_EQ(gone.outcome, ComparisonOutcome::Failed);
    EXPECT_NE(gone.error.find("gone.txt"), std::string::npos) << gone.error;
}

TEST(DocumentComparison, CsvHasTheScanToolsNamesAndEveryRow) {
    ComparisonRow scanned;
    scanned.path = "/docs/a, b.txt";
    scanned.outcome = ComparisonOutcome::Scanned;
    scanned.statistics = {10, 2, 1, 3, 2.0, 5.0, 1.5, 2.0 / 3.0, -1.25, "Very easy"};
    // One decimal, no minus before a zero, an empty field for no value.
    scanned.standard.scores = {65.24, -0.04, std::nullopt, 3.1291, 12.26, 0.96};
    // Against 9: two of four sentences hard, one very hard; 238 words take a minute.
    scanned.gradedSentences = {{3.0, 8}, {9.5, 12}, {14.0, 20}, {12.0, 6}};
    scanned.standard.counts = {.words = 238,
                               .sentences = 4,
                               .syllables = 3,
                               .letters = 9,
                               .polysyllables = 0,
                               .complexWords = 0,
                               .paragraphs = 1};
    ComparisonRow failed;
    failed.path = "/docs/\xE9t\xE9.txt"; // Windows-1252 bytes in the name, written as they are
    failed.outcome = ComparisonOutcome::Failed;
    failed.error = "no \"access\" to /docs/\xE9t\xE9.txt";
    // Never scanned (Cancel): nothing is known of it, not even whether it is too large.
    ComparisonRow waiting;
    waiting.path = "/docs/two\nlines\r.txt";
    // "\n" line ends as proselyn-scan --csv has them; the name's own line breaks as they are.
    EXPECT_EQ(comparisonCsv({scanned, failed, waiting}),
              "path,file_too_large,chars,words,sentences,syllables,words_per_sentence,"
              "chars_per_word,syllables_per_word,reading_age,grade_level,category,error,"
              // The standard counts, named as proselyn-scan --csv -s names them.
              "standard_words,standard_sentences,standard_paragraphs,standard_syllables,"
              "standard_letters,standard_polysyllables,standard_complex_words,"
              "flesch_reading_ease,flesch_kincaid_grade,gunning_fog,smog,coleman_liau,"
              "automated_readability,hard_sentences_percent,very_hard_sentences_percent,"
              "reading_time_seconds,target_grade\n"
              "\"/docs/a, b.txt\",false,10,2,1,3,2,5,1.5,0.6666666666666666,-1.25,Very easy,,"
              "238,4,1,3,9,0,0,65.2,0.0,,3.1,12.3,1.0,50.0,25.0,60,9.0\n"
              // The name is written as its bytes; in a message its bytes show as escapes.
              "/docs/\xE9t\xE9.txt,false,,,,,,,,,,,"
              "\"no \"\"access\"\" to /docs/\\xe9t\\xe9.txt\",,,,,,,,,,,,,,,,,9.0\n"
              "\"/docs/two\nlines\r.txt\",,,,,,,,,,,,not scanned,,,,,,,,,,,,,,,,,9.0\n");
    // Another target moves the shares.
    EXPECT_NE(comparisonCsv({scanned}, 9.5).find(",1.0,25.0,25.0,60,9.5\n"), std::string::npos);
}

// The shares from each sentence's grade, the reading time from the standard words; a row with
// no sentence has no shares. The grades are those of the sentence list.
TEST(DocumentComparison, RowsHoldTheSentenceGrades) {
    const ComparisonRow row = compareDocument(PROSELYN_CLI_FIXTURES "/museum.txt", true);
    // 0.39 * 5 + 11.8 * 14 / 5 - 15.59 = 19.4 and 0.39 * 5 + 11.8 * 9 / 5 - 15.59 = 7.6
    EXPECT_EQ(row.gradedSentences, (std::vector<GradedSentence>{{19.4, 5}, {7.6, 5}}));
    EXPECT_EQ(sentenceShares(row, 9), (SentenceShares{0.0, 50.0, 3}));
    EXPECT_EQ(sentenceShares(row, 15.4), (SentenceShares{50.0, 0.0, 3}));
    EXPECT_EQ(sentenceShares(row, 20), (SentenceShares{0.0, 0.0, 3}));
    EXPECT_EQ(sentenceShares(ComparisonRow{}, 9), SentenceShares{});
}

TEST(ComparisonRun, WorkersReportEveryDocumentOnceWithTheFiguresOfOneWorker) {
    std::vector<std::string> paths = documentsToCompare();
    paths.push_back("/nonexistent/document.txt");
    const auto runWith = [&](unsigned workers) {
        std::mutex lock;
        std::vector<ComparisonRow> rows(paths.size());
        std::multiset<std::size_t> seen;
        {
            ComparisonRun run(paths, false, workers, [&](std::size_t index, ComparisonRow row) {
                const std::scoped_lock hold(lock);
                seen.insert(index);
                rows[index] = std::move(row);
            });
            run.wait();
        }
        EXPECT_EQ(seen.size(), paths.size());
        EXPECT_EQ(std::set<std::size_t>(seen.begin(), seen.end()).size(), paths.size());
        return comparisonCsv(rows);
    };
    const std::string one = runWith(1);
    EXPECT_EQ(runWith(2), one);
    EXPECT_EQ(runWith(3), one);
    EXPECT_NE(one.find("nonexistent/document.txt,false,,"), std::string::npos);
}

TEST(ComparisonRun, CancelStopsTheRest) {
    const TempFolder folder;
    std::vector<std::string> paths;
    for (int i = 0; i < 200; ++i) {
        paths.push_back(folder.file("doc" + std::to_string(i) + ".txt"));
        platform::writeText(paths.back(), "One short sentence here. And another one there.",
                            platform::WriteMode::Scratch);
    }
    // Every report waits until the run is known, so the first one cancels while each worker
    // holds at most its first document.
    int reported = 0;
    std::mutex lock;
    std::unique_lock<std::mutex> starting(lock);
    ComparisonRun* running = nullptr;
    ComparisonRun run(paths, true, 2, [&](std::size_t, ComparisonRow) {
        const std::scoped_lock hold(lock);
        if (++reported == 1) {
            running->cancel();
        }
    });
    running = &run;
    starting.unlock();
    run.wait();
    EXPECT_EQ(reported, 1) << "nothing is reported after Cancel";
}

// Cancelling and ending a run return while its worker is held inside a measurement, which is
// then asked to stop; what it measured is never reported.
TEST(ComparisonRun, CancelAndEndReturnWhileAWorkerMeasures) {
    for (const bool end : {false, true}) {
        SCOPED_TRACE(end ? "ended" : "cancelled");
        // Shared with the worker, which may outlive this frame by a few instructions.
        struct Held {
            std::latch entered{1};
            std::latch release{1};
            std::latch measured{1};
            std::atomic<bool> stopAsked = false;
            std::atomic<int> reported = 0;
        };
        const auto held = std::make_shared<Held>();
        auto run = std::make_unique<ComparisonRun>(
            std::vector<std::string>{"/held.txt", "/next.txt"}, true, 1,
            [held](std::size_t, ComparisonRow) { ++held->reported; },
            [held](const std::string& path, bool, std::stop_token stop) {
                held->entered.count_down();
                held->release.wait();
                held->stopAsked = stop.stop_requested();
                held->measured.count_down();
                ComparisonRow row;
                row.path = path;
                return row;
            });
        held->entered.wait();
        if (end) {
            run.reset();
        } else {
            run->cancel();
        }
        held->release.count_down(); // only now: had cancel or the end waited, never reached
        held->measured.wait();
        if (run) {
            run->wait();
            EXPECT_EQ(held->reported, 0);
        }
        EXPECT_TRUE(held->stopAsked);
    }
}

} // namespace
