// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Proselyn" from the main window, printed to a PDF file and read back with pdftotext:
// the report follows the word list chosen.
#include "WindowTestSupport.h"

#include "gui/LinkLabel.h"
#include "gui/QtPrinterLayer.h"

#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <latch>
#include <memory>

namespace {

// Polish and Greek words, each used twice, beside English ones.
const std::string Travels = "Zażółć gęślą jaźń. Zażółć gęślą jaźń!\n"
                            "Ο Σωκράτης μίλησε. Ο ΣΩΚΡΆΤΗΣ έφυγε.\n"
                            "The cat saw the dog. The dog ran.\n";

const char* const FormulaNames[] = {"Flesch Reading Ease", "Flesch-Kincaid Grade Level",
                                    "Gunning Fog Index",   "SMOG Grade",
                                    "Coleman-Liau Index",  "Automated Readability Index"};

class PrintedReportTest : public WindowTest {
protected:
    PrintedReportTest() {
        userDialogs().choosePrinter = [](QWidget*, QPrinter&) { return true; };
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(pdf_)); // as the PDF entry leaves it
    }
    ~PrintedReportTest() override { printer_.setOutputFileName(QString()); }

    // Prints the selected document's report and reads its text back.
    std::string printAndRead(MainWindow& f) {
        std::filesystem::remove(pdf_);
        clickOn(f.printReportLink);
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QString::fromStdString(pdf_), QStringLiteral("-")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
            return {};
        }
        return process.readAllStandardOutput().toStdString();
    }

    QPrinter& printer_ = platform::systemPrinterLayer().device();
    std::string pdf_ = pathOf("report.pdf");
};

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(PrintedReportTest, TheStandardListChosenPrintsTheStandardFiguresAndWords) {
    write("travels.txt", Travels);
    MainWindow& f = open();
    pick("travels.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.measuringStandard(); }, 10'000));
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    clickOn(f.standardWords);

    const std::string standard = printAndRead(f);
    for (const char* text : {"Statistics", "Flesch-Kincaid Readability Rating", "Standard Counts",
                             "Words: 20", "Readability Formulas", "Standard Word Counts A to Z",
                             "Standard Word Counts by Frequency", "zażółć - 2", "gęślą - 2",
                             "jaźń - 2", "σωκράτης - 2", "the - 3"}) {
        EXPECT_TRUE(holds(standard, text)) << text << "\n" << standard;
    }
    for (const char* name : FormulaNames) {
        EXPECT_TRUE(holds(standard, name)) << name;
    }
    EXPECT_FALSE(holds(standard, "Word Frequency A to Z"));

    // The classic choice prints the report it always printed: no standard figures or words.
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    clickOn(f.classicWords);
    const std::string classic = printAndRead(f);
    EXPECT_TRUE(holds(classic, "Word Frequency A to Z")) << classic;
    EXPECT_TRUE(holds(classic, "the - 2")) << classic; // "The" starting a line is no classic word
    for (const char* text : {"Standard Counts", "Flesch Reading Ease", "σωκράτης", "gęślą"}) {
        EXPECT_FALSE(holds(classic, text)) << text;
    }
    EXPECT_TRUE(dialogs_.errors.empty());
    EXPECT_TRUE(dialogs_.information.empty());
}

// The standard list chosen, its words still being measured: the report waits for them rather
// than print another list.
TEST_F(PrintedReportTest, WhileTheStandardWordsAreMeasuredTheReportWaits) {
    write("travels.txt", Travels);
    MainWindow& f = open();
    f.pages->setCurrentWidget(f.wordFrequencyTab);
    clickOn(f.standardWords);
    // Shared with the worker, which may outlive this test's frame by a few instructions.
    const auto release = std::make_shared<std::latch>(1);
    f.setStandardMeasure([release](const std::string& text, bool wordCounts, std::stop_token stop) {
        release->wait();
        return measureShownStandardFigures(text, wordCounts, stop);
    });
    pick("travels.txt");
    ASSERT_TRUE(f.measuringStandard());
    clickOn(f.printReportLink);
    EXPECT_EQ(dialogs_.information,
              std::vector<std::string>{
                  "The document is still being measured. Please wait until it has finished."});
    EXPECT_FALSE(std::filesystem::exists(pdf_));

    release->count_down();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.measuringStandard(); }, 10'000));
    EXPECT_TRUE(holds(printAndRead(f), "σωκράτης - 2"));
}

} // namespace
