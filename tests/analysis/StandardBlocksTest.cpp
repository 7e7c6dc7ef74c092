// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisTestFolder.h"
#include "analysis/StandardMeasurement.h"
#include "formats/DocumentBlocks.h"
#include "formats/PlainTextBlocks.h"

#include "../support/TestPackages.h"
#include "bench/PdfWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using StandardBlocksTest = AnalysisTest;

// Returns default counts when the measurement is absent, so a document that could not be measured
// is recorded as a failure here and then fails the caller's count checks too, without an empty
// optional being read. The check is an EXPECT because an ASSERT cannot be used in a function that
// returns a value.
StandardCounts standardCounts(const DocumentMeasurement& measurement) {
    EXPECT_TRUE(measurement.standard);
    return measurement.standard ? measurement.standard->measurement.counts : StandardCounts{};
}

// The same recipe in every format: a heading, a paragraph of two sentences, a list of three
// items without full stops, and a paragraph of two sentences with a line break inside.
TEST_F(StandardBlocksTest, TheSameTextInEveryFormatMeasuresTheSame) {
    const std::string first = "This soup is cheap, filling and quick to make. It keeps for three "
                              "days in a cool place, and it tastes better on the second day.";
    // The second paragraph is cut in the middle of its second sentence, after "onion", where no
    // punctuation stands. Each format puts its own kind of line break there, so a reader that ends
    // a block at it gives a sentence too many.
    const std::string secondStart = "Soak the lentils for an hour. Then boil them with the onion";
    const std::string secondEnd = "until they are soft, and season the soup just before you "
                                  "serve it.";
    // Without full stops, an item counts as a sentence only if its reader makes it a block of its
    // own. Should the three run into the paragraph after them, they would share its first sentence
    // and the total would drop from 8 to 5.
    const std::string items[] = {"two cups of red lentils", "one large onion", "a pinch of salt"};
    // Here line ends carry no meaning by themselves: the paragraphs and the first item go on over
    // several lines, and the row of equals signs only marks the heading. The reader has to join
    // the lines again and must not count the markers as words.
    const std::string wrapped = "Lentil Soup\n===========\n\nThis soup is cheap, filling and\n"
                                "quick to make. It keeps for three\ndays in a cool place, and "
                                "it tastes\nbetter on the second day.\n\n- two cups of red\n"
                                "  lentils\n- one large onion\n- a pinch of salt\n\nSoak the "
                                "lentils for an hour.\nThen boil them with the onion\nuntil "
                                "they are soft, and season\nthe soup just before you serve it.\n";
    // The opposite case for the same plain-text reader: every line is a whole block and no blank
    // lines separate them, so joining lines here would merge the heading, the paragraphs and the
    // items.
    const std::string unwrapped = "Lentil Soup\n" + first + "\n- " + items[0] + "\n- " + items[1] +
                                  "\n- " + items[2] + "\n" + secondStart + " " + secondEnd + "\n";
    // The title repeats a word outside the body; if it leaked into the measured text, the count
    // would be 66 words instead of 65.
    const std::string html = "<html><head><title>Soup</title></head><body><h1>Lentil Soup</h1>"
                             "<p>" +
                             first + "</p><ul><li>" + items[0] + "</li><li>" + items[1] +
                             "</li><li>" + items[2] + "</li></ul><p>" + secondStart + "<br>\n" +
                             secondEnd + "</p></body></html>";
    // The blank after a control word only ends that word and is not text. So "onion" and "until"
    // are kept apart by \line alone, and a reader that dropped it would glue them into one word
    // and count 64. The font name in its table must not be counted either.
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\f0 Lentil Soup\\par " + first +
                            "\\par\\bullet\\tab " + items[0] + "\\par\\bullet\\tab " + items[1] +
                            "\\par\\bullet\\tab " + items[2] + "\\par " + secondStart + "\\line " +
                            secondEnd + "\\par}";
    // The text goes into the XML unescaped, so it must hold no ampersand or angle bracket. The
    // sentences of this recipe have none.
    const auto wordRun = [](const std::string& text) {
        return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
    };
    // Only the paragraph style tells that this is a heading; the text itself has neither a full
    // stop nor a marker.
    std::string docx = "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" +
                       wordRun("Lentil Soup") + "</w:p><w:p>" + wordRun(first) + "</w:p>";
    std::string odt = "<text:h text:outline-level=\"1\">Lentil Soup</text:h><text:p>" + first +
                      "</text:p><text:list>";
    // Word has no element around a list: each item is a paragraph with numbering properties.
    // OpenDocument nests the items in the list opened above, which is closed after the loop.
    // Neither holds a marker as text.
    for (const std::string& item : items) {
        docx += "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>"
                "</w:pPr>" +
                wordRun(item) + "</w:p>";
        odt += "<text:list-item><text:p>" + item + "</text:p></text:list-item>";
    }
    // The break sits in a run of its own with no blank on either side, so it alone separates the
    // words "onion" and "until".
    docx += "<w:p>" + wordRun(secondStart) + "<w:r><w:br/></w:r>" + wordRun(secondEnd) + "</w:p>";
    odt += "</text:list><text:p>" + secondStart + "<text:line-break/>" + secondEnd + "</text:p>";
    writeWordDocument(pathOf("soup.docx"), docx);
    writeOpenDocumentText(pathOf("soup.odt"), odt);
    // Emphasis, a link and two kinds of list marker are mixed in, and the lines are wrapped. Of
    // the link only its text may count, not its target, and the change from "-" to "*" must still
    // give three items.
    const std::string markdown = "# Lentil Soup\n\nThis soup is *cheap*, filling and\nquick to "
                                 "make. It keeps for three\ndays in a [cool place](#cool), and "
                                 "it tastes\nbetter on the second day.\n\n- " +
                                 items[0] + "\n- " + items[1] + "\n* " + items[2] + "\n\n" +
                                 secondStart + "\n" + secondEnd + "\n";
    // Cuts the body's content out of the HTML above, from the heading up to the closing body tag,
    // so the title stays behind. Both tags must occur in that string, or substr would get a wrong
    // range or throw.
    writeEpub(pathOf("soup.epub"),
              html.substr(html.find("<h1>"), html.find("</body>") - html.find("<h1>")));
    // Printed: a larger heading, paragraphs in a column of 40 characters set apart by a blank
    // line, a list of short lines.
    bench::PdfWriter pdf;
    pdf.text(bench::PdfWriter::Margin, 80, "Lentil Soup", 18);
    double y = pdf.paragraph(110, first, 40) + 14.4;
    for (const std::string& item : items) {
        pdf.text(bench::PdfWriter::Margin, y, "- " + item);
        // Leaves y one line below the last item when the loop ends, so the further 14.4 added for
        // the closing paragraph makes a blank line. Without that gap the last item and the
        // paragraph would look like one run of lines.
        y += 14.4;
    }
    pdf.paragraph(y + 14.4, secondStart + " " + secondEnd, 40);
    writeFile("soup.pdf", pdf.bytes());

    // The .docx, .odt, .epub and .pdf files are already written at this point and are only named
    // here; the others are written while the array is filled, as writeFile gives back the path.
    const std::string paths[] = {writeFile("wrapped.txt", wrapped),
                                 writeFile("unwrapped.txt", unwrapped),
                                 writeFile("soup.html", html),
                                 writeFile("soup.rtf", rtf),
                                 pathOf("soup.docx"),
                                 pathOf("soup.odt"),
                                 writeFile("soup.md", markdown),
                                 pathOf("soup.epub"),
                                 pathOf("soup.pdf")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const StandardCounts counts =
            standardCounts(measureDocument(path, {.wordLists = false, .standard = true}));
        // Hand-counted: 2 + 26 + 12 + 25 words; the heading, two, three items and two.
        EXPECT_EQ(counts.words, 65);
        // Nine would mean that the line break inside the last paragraph ended a sentence; fewer
        // than eight, that the heading or an item ran into its neighbour.
        EXPECT_EQ(counts.sentences, 8);
    }
}

// One text of ours in Markdown, and what pandoc made of it (.docx, .odt, .html, .epub) and
// LibreOffice printed from the .odt (.pdf: two pages, headings in larger type, a list with
// bullets in a column of their own, a page number at the foot).
TEST_F(StandardBlocksTest, WhatOtherProgramsMakeOfAMarkdownTextMeasuresAsTheText) {
    // A path prefix that ends in the dot, so each ending below completes a file name. The fixture
    // macro must expand to a string literal, since it is joined with the literal after it.
    const std::string folder = ANALYSIS_FIXTURES "/same-text/rooftop-bees.";
    const StandardCounts markdown =
        standardCounts(measureDocument(folder + "md", {.wordLists = false, .standard = true}));
    // Counted by hand (and by wc -w on the text without its markers): 382 words; sentences
    // ended by 18 full stops, 5 headings, 4 list items and 2 paragraphs ending in a colon.
    EXPECT_EQ(markdown.words, 382);
    EXPECT_EQ(markdown.sentences, 29);
    // The shares are taken of 382 words and 29 sentences. One percent of the words is 3.82, so
    // three may differ, but two percent of the sentences is 0.58, so those must match exactly. The
    // PDF may differ by 11 words (11.46) and one sentence (1.74).
    const struct {
        const char* ending;
        double words; // the largest difference allowed, as a share of the Markdown's
        double sentences;
    } copies[] = {{"docx", 0.01, 0.02},
                  {"odt", 0.01, 0.02},
                  {"html", 0.01, 0.02},
                  {"epub", 0.01, 0.02},
                  {"pdf", 0.03, 0.06}};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.ending);
        const StandardCounts counts = standardCounts(
            measureDocument(folder + copy.ending, {.wordLists = false, .standard = true}));
        EXPECT_LE(std::abs(counts.words - markdown.words), copy.words * markdown.words);
        EXPECT_LE(std::abs(counts.sentences - markdown.sentences),
                  copy.sentences * markdown.sentences);
    }
    // The printed copy's headings are blocks of their own.
    const std::string pdfBlocks =
        measureDocument(folder + "pdf", {.wordLists = false, .blocks = true}).blockText;
    // The line ends on both sides are the point of the search: a heading joined to the paragraph
    // before or after it would lack one of them.
    EXPECT_NE(pdfBlocks.find("\nWhy a roof works\n"), std::string::npos) << pdfBlocks;
    EXPECT_NE(pdfBlocks.find("\nA word from the caretaker\n"), std::string::npos);
}

TEST_F(StandardBlocksTest, BlockTextOnlyWhenAskedAndNothingForATinyDocument) {
    const std::string path = writeFile("short.txt", "One line\nand its end.\n");
    EXPECT_EQ(measureDocument(path, {}).blockText, "");
    const DocumentMeasurement withBlocks = measureDocument(path, {.blocks = true});
    // The line break inside the paragraph has become a blank, and no line end follows the last
    // block.
    EXPECT_EQ(withBlocks.blockText, "One line and its end.");
    EXPECT_FALSE(withBlocks.standard);
    // The classic figures are those of the text without blocks.
    EXPECT_EQ(withBlocks.text, measureDocument(path, {}).text);

    // Two words are too few to measure, yet standardCounts still expects a measurement to be
    // there: the result is one with zero words, not a missing one. Asking for the standard figures
    // does not fill blockText.
    const DocumentMeasurement tiny =
        measureDocument(writeFile("tiny.html", "<p>a b</p>"), {.standard = true});
    EXPECT_EQ(tiny.blockText, "");
    EXPECT_EQ(standardCounts(tiny).words, 0);
}

// Paragraphs as one line each and the same hard-wrapped at 72 columns, continuation lines of
// a list item indented under its text.
std::string wrappedAt72(const std::vector<std::string>& paragraphs) {
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        // The offset where the item's text begins, or 0 for an ordinary paragraph. For "- Copy the
        // folder" it is 2: the first line starts with "- " and the following ones with two blanks.
        const std::size_t marker = listItemStart(paragraph).value_or(0);
        const std::string indent(marker, ' ');
        std::string line = paragraph.substr(0, marker);
        std::size_t start = marker;
        while (start < paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) {
                end = paragraph.size();
            }
            const std::string word = paragraph.substr(start, end - start);
            // A line longer than its indent already holds a word; without that test a very long
            // word would leave an empty line before it. With 66 characters in the line, a word of
            // 5 still fits (66 + 1 + 5 = 72) and one of 6 wraps. Sizes are bytes, so a curly quote
            // takes three in UTF-8.
            if (line.size() > indent.size() && line.size() + 1 + word.size() > 72) {
                text += line + "\n";
                line = indent;
            } else if (line.size() > indent.size()) {
                line += ' ';
            }
            line += word;
            // Steps over the blank. After the last word this lies beyond the end and stops the
            // loop.
            start = end + 1;
        }
        // The loop writes a line only when the next word does not fit, so the last one is written
        // here. An empty paragraph skips the loop and just adds blank lines.
        text += line + "\n\n";
    }
    return text;
}

// Ends paragraphs with the same blank line as wrappedAt72, so the two texts differ only in the
// line breaks and indents within paragraphs.
std::string joined(const std::vector<std::string>& paragraphs) {
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        text += paragraph + "\n\n";
    }
    return text;
}

TEST(StandardBlocks, WrappedAndJoinedTextsMeasureAlike) {
    // The texts mix what makes joining lines hard: headings without a full stop, numbered and
    // lettered markers, bullets, quotations and short last lines. The empty strings widen the gap
    // after a heading.
    const std::vector<std::vector<std::string>> texts = {
        // A chapter of a story.
        {"Chapter Three", "",
         "The rain had not stopped for three days when Martha finally decided to walk into "
         "town. She wrapped the letter in oilcloth, tucked it inside her coat, and set off down "
         "the lane before her brother could ask where she was going.",
         "The road was worse than she remembered. Twice she had to climb the bank to get round "
         "a pool that had swallowed the track entirely, and once a cart came past so close that "
         "the wheel threw a sheet of brown water across her skirt. The driver did not look back.",
         "\u201CYou'll catch your death,\u201D said the postmistress when Martha came through "
         "the door. She said it kindly, the way people in that town said most things, and she "
         "put the kettle on without being asked.",
         "Martha laid the letter on the counter. It was addressed to a firm of solicitors in "
         "the city, and the ink had run a little at one corner. The postmistress weighed it, "
         "counted out the stamps, and said nothing at all about the name on the front, which "
         "was more than Martha had hoped for."},
        // Terms with numbered sections and lettered items.
        {"1. Definitions.",
         "In this agreement, the word \u201Cwork\u201D means any text, picture or recording "
         "that the author has made available under these terms, whether in its original form "
         "or in a form changed by someone else.",
         "a) A copy is any reproduction of the work, in whole or in part, on any medium.",
         "b) To share the work means to give a copy of it to another person, by any means, "
         "with or without payment.",
         "2. Permission.",
         "You may copy, change and share the work, provided that every copy you share carries "
         "these terms and a notice that says who made the work. You may not add terms of your "
         "own that take away any of the freedoms that these terms give. If you break these "
         "terms, your permission ends at once, but it comes back if you put the matter right "
         "within thirty days of learning about it."},
        // A project's read-me with a list.
        {"Getting started", "",
         "The program reads a folder of notes and builds a small index of the words in them. "
         "It needs nothing but a recent compiler and the standard library, and it builds in "
         "under a minute on an ordinary laptop.",
         "- Copy the folder of notes somewhere the program can read it.",
         "- Run the program once with the path of the folder, and wait until it prints the "
         "number of notes it found.",
         "- Open the index it writes in any text editor.",
         "Every later run only looks at the notes that changed since the last one, so it is "
         "fast even for a large folder. If anything goes wrong, delete the index and start "
         "again: it holds nothing that the notes do not."},
    };
    for (const std::vector<std::string>& text : texts) {
        SCOPED_TRACE(text.front());
        const std::string wrapped = wrappedAt72(text);
        // If no line were broken, both sides would be the same text and the comparisons below
        // would prove nothing.
        ASSERT_NE(wrapped, joined(text)); // the wrap did wrap
        const StandardMeasurement asWrapped = measureStandard(blockText(plainTextBlocks(wrapped)));
        const StandardMeasurement asJoined =
            measureStandard(blockText(plainTextBlocks(joined(text))));
        const auto sentences = static_cast<double>(asJoined.counts.sentences);
        // These texts have far fewer than 50 sentences, so two percent is less than one and the
        // counts must in fact be equal.
        EXPECT_LE(std::abs(static_cast<double>(asWrapped.counts.sentences) - sentences),
                  0.02 * sentences);
        // Both grades are optional and are dereferenced next, so the test has to stop here if
        // either is missing.
        ASSERT_TRUE(asWrapped.scores.fleschKincaidGrade && asJoined.scores.fleschKincaidGrade);
        EXPECT_NEAR(*asWrapped.scores.fleschKincaidGrade, *asJoined.scores.fleschKincaidGrade, 0.3);
        // Wrapping only swaps a blank for a line end and perhaps an indent, so joining the lines
        // again may neither glue two words together nor split one.
        EXPECT_EQ(asWrapped.counts.words, asJoined.counts.words);
    }
}

} // namespace
