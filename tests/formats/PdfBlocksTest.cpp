// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PdfBlocks.h"
#include "system/FileError.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"
#include "bench/PdfWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::readPdfBlocks;

std::vector<std::string> texts(const DocumentBlocks& blocks) {
    std::vector<std::string> out;
    for (const DocumentBlock& block : blocks) {
        out.push_back(block.text);
    }
    return out;
}

std::vector<std::string> readPdf(const TempFolder& folder, const bench::PdfWriter& pdf) {
    const std::string path = folder.file("test.pdf");
    writeRaw(path, pdf.bytes());
    return texts(readPdfBlocks(path));
}

constexpr double Line = 12 * 1.2;

TEST(ReadPdfBlocks, JoinsLinesIntoParagraphsWhereTheLayoutSaysSo) {
    const TempFolder folder;
    bench::PdfWriter pdf;
    // A heading in a larger size, straight above the text.
    pdf.text(bench::PdfWriter::Margin, 100, "Lentil Soup", 18);
    // Ragged lines of one paragraph, a word hyphenated at a line end, then a gap.
    pdf.text(bench::PdfWriter::Margin, 130, "Soak the lentils for an hour, then");
    pdf.text(bench::PdfWriter::Margin, 130 + Line, "boil them until their read-");
    pdf.text(bench::PdfWriter::Margin, 130 + 2 * Line, "ability is beyond doubt; serve.");
    // Paragraphs with no gap between them, each with its first line indented.
    double y = pdf.paragraph(130 + 4 * Line,
                             "The first indented paragraph runs over three lines, all of "
                             "them as full as the column allows.",
                             34, 4);
    y = pdf.paragraph(y, "The second one starts right below it and goes on.", 34, 4);
    // Without a gap or an indent: the line before ends short.
    pdf.text(bench::PdfWriter::Margin, y, "A short line.");
    pdf.text(bench::PdfWriter::Margin, y + Line, "Then another paragraph.");
    EXPECT_EQ(readPdf(folder, pdf),
              (std::vector<std::string>{
                  "Lentil Soup",
                  "Soak the lentils for an hour, then boil them until their readability is "
                  "beyond doubt; serve.",
                  "The first indented paragraph runs over three lines, all of them as full as "
                  "the column allows.",
                  "The second one starts right below it and goes on.", "A short line.",
                  "Then another paragraph."}));
}

TEST(ReadPdfBlocks, LeavesOutRunningLinesAndGoesOnOverPageBreaks) {
    const TempFolder folder;
    const std::vector<std::vector<std::string>> pages = {
        {"Every page carries its title at", "the top and its number at the"},
        {"bottom, and this sentence goes", "on to the next page with a hy-"},
        {"phenated word in it.", "    A new paragraph on the last", "page."}};
    // With a running header and a page number, and with the page number alone.
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header);
        bench::PdfWriter pdf;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0) {
                pdf.newPage();
            }
            if (header) {
                pdf.text(bench::PdfWriter::Margin, 40, "The Soup Book");
            }
            double y = 100;
            for (const std::string& line : pages[page]) {
                const std::size_t indent = line.find_first_not_of(' ');
                pdf.text(bench::PdfWriter::Margin + 7.2 * static_cast<double>(indent), y,
                         line.substr(indent));
                y += Line;
            }
            pdf.text(300, 760, std::to_string(page + 1));
        }
        EXPECT_EQ(readPdf(folder, pdf),
                  (std::vector<std::string>{
                      "Every page carries its title at the top and its number at the bottom, and "
                      "this sentence goes on to the next page with a hyphenated word in it.",
                      "A new paragraph on the last page."}));
    }
}

TEST(ReadPdfBlocks, LeavesOutThePageNumbersOfAShortDocument) {
    const TempFolder folder;
    bench::PdfWriter pdf;
    // Too few pages for running lines; the numbers alone at the foot are page numbers, the
    // one between the paragraphs is text.
    pdf.text(bench::PdfWriter::Margin, 100, "Count the jars on the shelf:");
    pdf.text(bench::PdfWriter::Margin, 130, "42");
    pdf.text(bench::PdfWriter::Margin, 160, "and label every one.");
    pdf.text(300, 760, "1");
    pdf.newPage();
    pdf.text(bench::PdfWriter::Margin, 100, "Then sell them.");
    pdf.text(300, 760, "2");
    EXPECT_EQ(readPdf(folder, pdf),
              (std::vector<std::string>{"Count the jars on the shelf: 42", "and label every one.",
                                        "Then sell them."}));
}

TEST(ReadPdfBlocks, ReadsTwoColumnsOneAfterTheOther) {
    const TempFolder folder;
    bench::PdfWriter pdf;
    pdf.text(bench::PdfWriter::Margin, 90, "Reading in Columns", 18);
    // Written row by row, the left column's line before the right one's, as some programs do;
    // a paragraph runs from the foot of the left column to the top of the right one.
    const std::vector<std::string> left = {
        "Two columns make a page of short", "lines. This first paragraph fills",
        "the top of the left column.", "  The second paragraph starts at",
        "the foot of the left column and"};
    const std::vector<std::string> right = {"goes on at the top of the right",
                                            "one, as a reader's eye does.",
                                            "  A third paragraph closes the", "right column."};
    for (std::size_t row = 0; row < left.size(); ++row) {
        for (const auto& [x, lines] :
             {std::pair{bench::PdfWriter::Margin, left}, std::pair{330.0, right}}) {
            if (row < lines.size()) {
                const std::size_t indent = lines[row].find_first_not_of(' ');
                pdf.text(x + 7.2 * static_cast<double>(indent), 130 + row * Line,
                         lines[row].substr(indent));
            }
        }
    }
    EXPECT_EQ(readPdf(folder, pdf),
              (std::vector<std::string>{
                  "Reading in Columns",
                  "Two columns make a page of short lines. This first paragraph fills the top of "
                  "the left column.",
                  "The second paragraph starts at the foot of the left column and goes on at the "
                  "top of the right one, as a reader's eye does.",
                  "A third paragraph closes the right column."}));
}

struct RefusalCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

TEST(ReadPdfBlocks, RefusesWhatCannotBeReadNamingFileAndReason) {
    const TempFolder folder;
    bench::PdfWriter locked;
    locked.text(bench::PdfWriter::Margin, 100, "Secret text.");
    locked.lock();
    bench::PdfWriter images;
    images.image();
    images.newPage();
    images.image();
    bench::PdfWriter manyPages;
    manyPages.repeatLastPage(platform::MaxPdfPages + 1);
    bench::PdfWriter sound;
    sound.text(bench::PdfWriter::Margin, 100, "Sound text.");
    const std::string soundBytes = sound.bytes();
    const RefusalCase cases[] = {
        {"locked.pdf", locked.bytes(), "password-protected PDF documents cannot be read"},
        {"images.pdf", images.bytes(), "no text layer, the pages are images"},
        {"pages.pdf", manyPages.bytes(), "more than the 10000"},
        {"truncated.pdf", soundBytes.substr(0, 40), "damaged"},
        {"noise.pdf", "%PDF-1.4\n" + std::string(2000, 'x'), "damaged"},
        {"text.pdf", "Plain text named like a PDF.\n", "not a PDF document"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        writeRaw(path, c.bytes);
        try {
            readPdfBlocks(path);
            ADD_FAILURE() << "no error";
        } catch (const platform::FileError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(ReadPdfBlocks, StopsAReadingThatPassesItsLimitsNamingFileAndLimit) {
    using namespace std::chrono_literals;
    const TempFolder folder;
    // Every one of a hundred thousand text objects costs poppler memory of its own.
    bench::PdfWriter crowded;
    std::string objects;
    for (int i = 0; i < 100'000; ++i) {
        objects += "BT /F1 8 Tf 72 700 Td (x) Tj ET\n";
    }
    crowded.raw(objects);
    // Ten gigabytes of content from a page that names one stream of blanks over and over.
    bench::PdfWriter endless;
    endless.text(bench::PdfWriter::Margin, 100, "Hello.");
    endless.raw(std::string(100'000, ' ') + "\n");
    endless.repeatContents(100'000);
    bench::PdfWriter sound;
    sound.text(bench::PdfWriter::Margin, 100, "Sound text.");
    const struct {
        const char* name;
        std::string bytes;
        platform::PdfLimits limits;
        const char* reason;
    } cases[] = {
        {"crowded.pdf", crowded.bytes(), {30s, 64}, "reading it needs more than 64 MB of memory"},
        {"endless.pdf", endless.bytes(), {1500ms, 1024}, "reading it took longer than 1.5 seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#if defined(__SANITIZE_ADDRESS__)
        // The reader program sets no memory limit under AddressSanitizer (see its main).
        if (c.limits.memoryMiB < 1024) {
            continue;
        }
#endif
        const std::string path = folder.file(c.name);
        writeRaw(path, c.bytes);
        try {
            readPdfBlocks(path, c.limits);
            ADD_FAILURE() << "no error";
        } catch (const platform::FileError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_EQ(error.reason(), c.reason);
        }
        // Within the same limits a page of ordinary text is read.
        writeRaw(path, sound.bytes());
        EXPECT_EQ(texts(readPdfBlocks(path, c.limits)), std::vector<std::string>{"Sound text."});
    }
}

} // namespace
