// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>

#include "AnalysisTestFolder.h"
#include "formats/DocumentText.h"
#include "formats/PlainTextBlocks.h"
#include "system/FileError.h"

namespace {

// Runs documents from path to measurement: the extension picks the kind, the bytes are decoded and
// reduced to plain text with LF line ends, and that text gives the statistics and, on request,
// word lists and the standard measurement. Most tests write a small file into the test's folder,
// measure it and compare the text or the figures. Others cover the limits: missing, empty, very
// large and random input, and paths that are no regular files. A missing document is a result with
// found unset, while a folder or a pipe raises an error.
TEST(kindOfPath, FollowsTheFoldedExtensionBehindTheLastSlash) {
    const std::pair<std::string_view, DocumentKind> cases[] = {
        {"/docs/REPORT.TXT", DocumentKind::PlainText},
        {"/docs/page.HTML", DocumentKind::WebPage},
        {"/docs/page.htm", DocumentKind::WebPage},
        {"/docs/Page.Htm", DocumentKind::WebPage},
        {"/docs/notes.RTF", DocumentKind::RichText},
        {"/docs/draft.md", DocumentKind::Markdown},
        {"/docs/draft.Markdown", DocumentKind::Markdown},
        {"/docs/book.EPUB", DocumentKind::Epub},
        {"/docs/paper.pdf", DocumentKind::Pdf},
        {"/docs/data.log", DocumentKind::PlainText},
        {"/docs/README", DocumentKind::PlainText},
        {"/docs.rtf/README", DocumentKind::PlainText}, // a full stop in a folder name
        {"/docs/archive.rtf.bak", DocumentKind::PlainText},
        {"/docs/.rtf", DocumentKind::RichText},
        {"notes.rtf", DocumentKind::RichText},
        {"", DocumentKind::PlainText},
    };
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(kindOfPath(path), kind) << path;
    }
}

using MeasureDocumentTest = AnalysisTest;

// The same bytes appear under several names, so a difference in the text can come only from the
// extension: "<body>Hi there.</body>" keeps its tags as REPORT.TXT and data.log and loses them as
// page.HTML.
TEST_F(MeasureDocumentTest, ReadsEachKindByItsExtension) {
    struct Case {
        std::string_view name;
        std::string_view bytes;
        std::string text;
    };
    const Case cases[] = {
        {"REPORT.TXT", "<body>Hi there.</body>", "<body>Hi there.</body>\n"},
        {"page.HTML", "<body>Hi there.</body>", "Hi there.\n"},
        {"notes.RTF", "{\\rtf1\\ansi Hi there.\\par}", "Hi there.\n"},
        {"data.log", "<body>Hi there.</body>", "<body>Hi there.</body>\n"},
        {"README", "Hi there.", "Hi there.\n"},
        {"plain.rtf", "Hi there.", "Hi there.\n"}, // not rich text: a plain document
    };
    for (const Case& c : cases) {
        const DocumentMeasurement measurement = measure(writeFile(c.name, c.bytes));
        EXPECT_TRUE(measurement.found) << c.name;
        EXPECT_EQ(measurement.text, c.text) << c.name;
    }
}

// The text ends in one LF whether or not the file did: "one\r\ntwo" gains one, "one\ntwo\n" does
// not get a second. An empty line between two others is kept.
TEST_F(MeasureDocumentTest, LineEndsBecomeLfAndANulEndsTheText) {
    struct Case {
        std::string_view bytes;
        std::string text;
    };
    // The rows with a NUL give their length, because a view made from the bare literal would end
    // at the NUL and the bytes behind it would never reach the file.
    const Case cases[] = {
        {"one\ntwo\n", "one\ntwo\n"},
        {"one\rtwo\r", "one\ntwo\n"},
        {"one\r\ntwo", "one\ntwo\n"},
        {"one\n\ntwo", "one\n\ntwo\n"},
        {std::string_view("abc\0def\nghi", 11), "abc\n"},
        {std::string_view("one\ntwo\0three", 13), "one\ntwo\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measure(writeFile("doc.txt", c.bytes)).text, c.text);
    }
}

// Windows-1252 is the fallback for bytes that are not valid UTF-8: in "caf\xE9 ok" the E9 would
// have to begin a sequence of three bytes, but a blank follows.
TEST_F(MeasureDocumentTest, DecodesUtf8AndUtf16ElseWindows1252IntoUtf8) {
    struct Case {
        std::string_view bytes;
        std::string text;
    };
    // The literal is split before the "5" because a hex escape takes in every hex digit that
    // follows, so "\xAC5" would be read as one escape. The UTF-16 rows give their length to keep
    // their zero bytes.
    const Case cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC"
         "5",
         "caf\xC3\xA9 \xE2\x82\xAC"
         "5\n"},                                             // UTF-8
        {"\xEF\xBB\xBFHi", "Hi\n"},                          // UTF-8 byte-order mark
        {"\xE4\xB8\xAD x", "\xE4\xB8\xAD x\n"},              // not in Windows-1252
        {"caf\xE9 ok", "caf\xC3\xA9 ok\n"},                  // Windows-1252
        {std::string_view("\xFF\xFEH\0i\0\n\0", 8), "Hi\n"}, // UTF-16 LE
        {std::string_view("\xFE\xFF\0H\0i", 6), "Hi\n"},     // UTF-16 BE
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measure(writeFile("doc.txt", c.bytes)).text, c.text);
    }
}

TEST_F(MeasureDocumentTest, FileTooLargeStartsOneCharacterAboveTwoMillion) {
    // line + CR LF + ten blanks = 2,000,000 characters
    const std::size_t longestAllowedLine = 1'999'988;
    // The line end and the blanks count towards the limit, so 1,999,988 letters land exactly on
    // 2,000,000 and are still allowed; one more letter sets the flag.
    for (const std::size_t extra : {0, 1}) {
        const DocumentMeasurement measurement =
            measure(writeFile("big.txt", std::string(longestAllowedLine + extra, 'x')));
        EXPECT_EQ(measurement.fileTooLarge, extra == 1);
        // the statistics are computed either way: every x, then the CR as a word start
        EXPECT_EQ(measurement.statistics.chars,
                  static_cast<std::int32_t>(longestAllowedLine + extra));
        EXPECT_EQ(measurement.statistics.words, 1);
    }
}

// The start and the end of the body are not treated alike. Without a usable "<body" the text is
// taken from the beginning of the page, but without a "</body" behind the start there is no text
// at all.
TEST_F(MeasureDocumentTest, CutsAWebPageToItsBody) {
    struct Case {
        std::string_view html;
        std::string text;
    };
    const Case cases[] = {
        {"x<body bgcolor=white>Hi there.</body>y", "Hi there.\n"},
        {"<HTML><BODY>Hi there.</BODY></HTML>", "Hi there.\n"},
        {"<html><title>Title</title>Hello</body>", "TitleHello\n"}, // no "<body"
        {"Intro words</body", "Intro words\n"},                     // nor any ">"
        {"Intro <body</body", "Intro\n"},                           // "<body" without ">"
        {"<body>no end of the body", ""},
        {"</body> then <body>text", ""},
        {"<body>Hi</body>", ""}, // too short for the statistics
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measure(writeFile("page.html", c.html)).text, c.text) << c.html;
    }
}

TEST_F(MeasureDocumentTest, AShortWebPageTextIsMeasuredAsZeros) {
    // Zero figures do not mean that there is no text: this page keeps its words although the
    // record stays at zero, whereas a body of only "ok" gives no text either.
    const DocumentMeasurement measurement = measure(writeFile("page.htm", "<body>Hi there</body>"));
    EXPECT_EQ(measurement.statistics, TextStatistics{});
    EXPECT_EQ(measurement.text, "Hi there\n");
}

// Nothing at the path, an empty document, a NUL first or a text too short to measure: the zero
// record, no text and no lists; only a missing document is not found.
TEST_F(MeasureDocumentTest, NothingToReadGivesTheZeroRecordAndNoText) {
    const std::string empty = writeFile("empty.txt", "");
    // The length is needed to get the bytes behind the NUL into the string; without it the file
    // would just be a second empty one.
    const std::string nulFirst = writeFile("nul.txt", std::string("\0text\n", 6));
    const std::string shortPage = writeFile("short.html", "<body>ok</body>");
    for (const std::string& path : {pathOf("missing.txt"), empty, nulFirst, shortPage}) {
        const DocumentMeasurement measurement = measure(path);
        // The figures are the same for all four paths, so found is the only way to tell a missing
        // document from one with nothing to measure.
        EXPECT_EQ(measurement.found, path != pathOf("missing.txt")) << path;
        EXPECT_EQ(measurement.statistics, TextStatistics{}) << path;
        EXPECT_EQ(measurement.text, "") << path;
        EXPECT_TRUE(measurement.wordLists.aToZ.empty()) << path;
        EXPECT_TRUE(measurement.wordLists.byFrequency.empty()) << path;
        EXPECT_FALSE(measurement.fileTooLarge) << path;
    }
}

// The lists come from the measured text, only when asked for and never for a text that is too
// large; the statistics do not depend on them.
TEST_F(MeasureDocumentTest, BuildsTheWordListsOnlyWhenAskedAndNotTooLarge) {
    // "The" and "the" are counted as one word, which makes four.
    const std::string path = writeFile("doc.txt", " The cat saw the dog; the dog saw the cat.\n");
    const DocumentMeasurement withLists = measure(path);
    EXPECT_EQ(listLines(withLists.wordLists.aToZ), "cat - 2\r\ndog - 2\r\nsaw - 2\r\nthe - 4\r\n");
    // Words with the same count come in reverse alphabetical order here: saw, dog, cat.
    EXPECT_EQ(listLines(withLists.wordLists.byFrequency),
              "the - 4\r\nsaw - 2\r\ndog - 2\r\ncat - 2\r\n");
    const DocumentMeasurement without = measureDocument(path, {.wordLists = false});
    EXPECT_TRUE(without.wordLists.aToZ.empty());
    EXPECT_EQ(without.statistics, withLists.statistics);
    EXPECT_EQ(without.text, withLists.text);

    std::string big;
    // The text is plain ASCII, so its size in bytes is also its number of characters, and the loop
    // ends only once that is above the limit.
    while (big.size() <= MaxDocumentChars) {
        big += " the cat saw the dog.\n";
    }
    const DocumentMeasurement tooLarge = measure(writeFile("big.txt", big));
    EXPECT_TRUE(tooLarge.fileTooLarge);
    EXPECT_TRUE(tooLarge.wordLists.aToZ.empty());
    EXPECT_TRUE(tooLarge.wordLists.byFrequency.empty());
    // Too large a text loses its lists, not its figures.
    EXPECT_GT(tooLarge.statistics.words, 0);
}

// The standard measurement comes only when asked, from the document's blocks; its word counts only
// where the classic lists are built. Nothing to read gives it as zeros.
TEST_F(MeasureDocumentTest, MeasuresTheStandardWayOnlyWhenAsked) {
    const std::string path = writeFile("doc.txt", "The cat saw the dog.\nThe dog ran.\n");
    // The optional stays empty unless asked for, so a caller must test it before use.
    EXPECT_FALSE(measure(path).standard.has_value());

    const DocumentMeasurement both = measureDocument(path, {.standard = true});
    ASSERT_TRUE(both.standard.has_value());
    // Measuring blockText again must give the same figures, which ties the standard measurement to
    // the blocks and not to the classic text.
    EXPECT_EQ(both.standard->measurement, measureStandard(both.blockText));
    EXPECT_EQ(both.standard->measurement.counts.words, 8);
    EXPECT_EQ(both.standard->measurement.counts.sentences, 2);
    // Five and three words make the eight above: "the" three times, "dog" twice and three words
    // once. Equal counts come in alphabetical order, the opposite of the classic list.
    const std::vector<StandardWordCount> byFrequency = {{"the", 3, "the"},
                                                        {"dog", 2, "dog"},
                                                        {"cat", 1, "cat"},
                                                        {"ran", 1, "ran"},
                                                        {"saw", 1, "saw"}};
    EXPECT_EQ(both.standard->wordCounts.byFrequency, byFrequency);
    EXPECT_EQ(both.statistics, measure(path).statistics);

    const DocumentMeasurement noLists =
        measureDocument(path, {.wordLists = false, .standard = true});
    ASSERT_TRUE(noLists.standard.has_value());
    EXPECT_EQ(noLists.standard->measurement, both.standard->measurement);
    EXPECT_TRUE(noLists.standard->wordCounts.aToZ.empty());
    EXPECT_TRUE(noLists.standard->wordCounts.byFrequency.empty());

    for (const std::string& nothing : {pathOf("missing.txt"), writeFile("empty.txt", "")}) {
        // The optional is filled even when nothing was read, so a caller that asked for the
        // measurement can use it without looking at found first.
        const DocumentMeasurement zero = measureDocument(nothing, {.standard = true});
        ASSERT_TRUE(zero.standard.has_value()) << nothing;
        EXPECT_EQ(zero.standard->measurement, StandardMeasurement{}) << nothing;
    }
}

// A caller that shows the classic figures first makes a plain text's blocks from the text it
// got, which must give what reading them with the text gives; other kinds read them at once.
TEST_F(MeasureDocumentTest, APlainTextsBlocksFromItsTextAreThoseReadWithIt) {
    using namespace std::string_view_literals;
    const std::string_view texts[] = {
        "Hi.",          // too short: no text, no blocks
        "The cat sat.", // no line end at the end
        "A wrapped line of a\r\nparagraph goes on.\r\n\r\nAnother one.\r\n",
        "Title\n=====\n\n- one item\n- two items\n\n1) first\n(b) second\n\n",
        "***********\n* Boxed in. *\n***********\nAfter the box\n",
        "Ends at a NUL.\nMore\0hidden text after it.\n"sv,
        "\n\n\n   \n",
    };
    // Lines of 155 and 157 characters, far longer than any in the table, for a text whose
    // paragraphs are not wrapped. They are built at run time and join the literals in the vector,
    // which owns its strings.
    const std::string longLine(150, 'a');
    const std::string unwrapped = longLine + " end.\n" + longLine + " again.\n";
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    all.push_back(unwrapped);
    for (const std::string& bytes : all) {
        const std::string path = writeFile("doc.txt", bytes);
        ASSERT_TRUE(blocksFollowFromText(path));
        // The document is read twice, with and without blocks. Making the blocks afterwards from
        // the text of the second reading must give what the first one got directly, and leaving
        // them out must not change the statistics.
        const DocumentMeasurement read = measureDocument(path, {.blocks = true});
        const DocumentMeasurement first = measureDocument(path, {.blocks = false});
        EXPECT_EQ(plainTextBlocksJoined(first.text), read.blockText) << bytes;
        EXPECT_EQ(first.statistics, read.statistics) << bytes;
    }
    // None of these files is written by this test; the answer is expected from the path alone.
    for (std::string_view name : {"page.html", "notes.rtf", "draft.md", "book.epub", "paper.pdf",
                                  "letter.docx", "letter.odt"}) {
        EXPECT_FALSE(blocksFollowFromText(pathOf(name))) << name;
    }
}

TEST_F(MeasureDocumentTest, AFolderOrAPipeNamedLikeADocumentRaisesAnErrorNamingIt) {
    std::filesystem::create_directory(pathOf("folder.txt"));
    std::filesystem::create_directory(pathOf("folder.rtf"));
    // Opening a pipe for reading normally waits until something opens it for writing, which nobody
    // does here, so the error must come without that wait or the test would hang. The assertion
    // matters too: had the pipe not been made, the path would be missing, and that is no error.
    ASSERT_EQ(::mkfifo(pathOf("pipe.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(pathOf("pipe.html").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(pathOf("pipe.rtf").c_str(), 0600), 0);
    for (const char* name : {"folder.txt", "folder.rtf", "pipe.txt", "pipe.html", "pipe.rtf"}) {
        const std::string path = pathOf(name);
        // A try block instead of EXPECT_THROW, because the exception's path and message are
        // checked as well. An exception of another type is not caught here and fails the test.
        try {
            measure(path);
            ADD_FAILURE() << "no error for " << name;
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(MeasureDocumentTest, BinaryJunkUnderAnyExtensionGivesAResult) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The arithmetic
    // is unsigned and wraps at 32 bits by definition, and the top eight bits are used because the
    // low bits of such a generator repeat after a short cycle.
    std::uint32_t seed = 12345;
    auto nextByte = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<char>(seed >> 24);
    };
    std::string junk(200'000, '\0');
    for (char& c : junk) {
        c = nextByte();
    }
    // Fixes the first byte, so that the file without a prefix cannot happen to begin with a
    // byte-order mark.
    junk[0] = 'J';
    for (const char* name : {"junk.txt", "junk.htm", "junk.html", "junk.rtf", "junk.log", "junk"}) {
        // Each name is combined with each prefix, so the junk also gets past a check of the
        // opening bytes and into the reading of rich text and web pages, including under names
        // that do not match.
        for (const std::string_view prefix : {"", "{\\rtf1 ", "<body>"}) {
            const std::string path = writeFile(name, std::string(prefix) + junk);
            EXPECT_NO_THROW(measure(path)) << name << " " << prefix;
        }
    }
}

// The flag for too large a text does not cut anything short: 5,600,000 lines of nine bytes make
// 50,400,000 bytes, and both the figures and the text must cover them all.
TEST_F(MeasureDocumentTest, AFiftyMegabyteTextIsMeasuredInFull) {
    const std::size_t lines = 5'600'000;
    std::string text;
    text.reserve(lines * 9);
    for (std::size_t i = 0; i < lines; ++i) {
        text += "Go home.\n";
    }
    const std::string path = writeFile("long.txt", text);
    text = {};
    const DocumentMeasurement measurement = measure(path);
    EXPECT_TRUE(measurement.fileTooLarge);
    // The counts are 32-bit signed integers, and the largest one expected here, 7 * 5,600,000 - 1
    // = 39,199,999, is well within their range.
    const auto n = static_cast<std::int32_t>(lines);
    // per line: G o h o m e and the LF are characters; the blank, the "." (before the CR) and
    // the CR start words; every LF but the last ends a sentence
    EXPECT_EQ(measurement.statistics.chars, 7 * n - 1);
    EXPECT_EQ(measurement.statistics.words, 3 * n);
    EXPECT_EQ(measurement.statistics.sentences, n - 1);
    EXPECT_EQ(measurement.statistics.syllables, 3 * n);
    EXPECT_EQ(measurement.text.size(), lines * 9); // the padding stays inside the statistics pass
}

TEST_F(MeasureDocumentTest, AWebPageWithATagOpenForMegabytesEnds) {
    // The body is cut before "</body", so the ">" of that tag does not close the "<a", which then
    // takes everything up to the end of the text.
    std::string page = "<body>Lead text here. <a title=\"";
    page.append(5'000'000, 'x');
    page += "</body>";
    EXPECT_EQ(measure(writeFile("open.html", page)).text, "Lead text here.\n");

    // This time the tag is closed inside the body, and the sentence behind the 5,000,000 letters
    // must survive.
    page = "<body><a title=\"";
    page.append(5'000'000, 'x');
    page += "\">Closed at last.</body>";
    EXPECT_EQ(measure(writeFile("closed.html", page)).text, "Closed at last.\n");
}

TEST_F(MeasureDocumentTest, WritesNothing) {
    const std::string document = writeFile("doc.txt", "Go home.\r\nWe ran.");
    const std::string before = std::filesystem::current_path();
    // A file created under a relative name would now land in the folder that is listed below. The
    // working directory belongs to the whole process, so it is put back right after the
    // measurement.
    std::filesystem::current_path(folder());
    const DocumentMeasurement measurement = measure(document);
    std::filesystem::current_path(before);
    // Each of the two lines gives three word starts, namely the blank, the full stop and the CR,
    // which makes six. Of the two LFs only the first ends a sentence, as the last one does not
    // count.
    EXPECT_EQ(measurement.statistics.words, 6);
    EXPECT_EQ(measurement.statistics.sentences, 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"doc.txt"});
}

} // namespace
