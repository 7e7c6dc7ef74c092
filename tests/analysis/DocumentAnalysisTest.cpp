/*
 * Scans documents of each kind and checks what comes out: the figures, the word lists and the
 * bytes of the working copy. The usual path is writeFile, then scanDocument, then the getters and
 * workingCopyBytes. Word lists are read only after buildWordFrequency, which has to follow the
 * scan. The loops scan several documents with the same analysis(), so a result left over from the
 * pass before would show up as a wrong value. Later tests turn to refused paths, random bytes,
 * very long input and an analysis that keeps no working copy.
 */
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>

#include "AnalysisTestFolder.h"
#include "analysis/ClassicText.h"
#include "formats/DocumentText.h"
#include "report/LabelTexts.h"
#include "system/FileError.h"

namespace {

// Expected after plain and rich text, but not after the text of a web page. An empty document gets
// no tail either: its working copy has no bytes at all.
const std::string kTail = "          \r\n"; // the ten-blank tail as a line of the working copy

// Only the last extension of the last path part counts, so archive.rtf.bak is plain text although
// .rtf occurs in it. A name that is nothing but an extension, such as .rtf, still has that
// extension. No extension, an unknown one and an empty path all fall back to plain text.
TEST(kindOfPath, FollowsTheFoldedExtensionBehindTheLastSlash) {
    const std::pair<std::string_view, DocumentKind> cases[] = {
        {"/docs/REPORT.TXT", DocumentKind::PlainText},
        {"/docs/page.HTML", DocumentKind::WebPage},
        {"/docs/page.htm", DocumentKind::WebPage},
        {"/docs/Page.Htm", DocumentKind::WebPage},
        {"/docs/notes.RTF", DocumentKind::RichText},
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

using ScanDocumentTest = AnalysisTest;

// The same bytes go in under .TXT, .HTML and .log: the tags vanish only for the web page. The
// extension alone does not settle rich text, since plain.rtf lacks the opening {\rtf1 and is kept
// as it stands.
TEST_F(ScanDocumentTest, ReadsEachKindByItsExtension) {
    struct Case {
        std::string_view name;
        std::string_view bytes;
        std::string workingCopy;
    };
    const Case cases[] = {
        {"REPORT.TXT", "<body>Hi there.</body>", "<body>Hi there.</body>\r\n" + kTail},
        {"page.HTML", "<body>Hi there.</body>", "Hi there.\r\n"},
        {"notes.RTF", "{\\rtf1\\ansi Hi there.\\par}", "Hi there.\r\n" + kTail},
        {"data.log", "<body>Hi there.</body>", "<body>Hi there.</body>\r\n" + kTail},
        {"README", "Hi there.", "Hi there.\r\n" + kTail},
        {"plain.rtf", "Hi there.", "Hi there.\r\n" + kTail}, // not rich text: a plain document
    };
    for (const Case& c : cases) {
        const std::string path = writeFile(c.name, c.bytes);
        analysis().scanDocument(path);
        EXPECT_EQ(workingCopyBytes(), c.workingCopy) << c.name;
        EXPECT_EQ(analysis().documentPath(), path);
        EXPECT_EQ(analysis().documentText(), "") << "the working copy has taken it over";
    }
}

TEST_F(ScanDocumentTest, LineEndsBecomeCrLfAndANulEndsTheText) {
    struct Case {
        std::string_view bytes;
        std::string workingCopy;
    };
    // The cases with a NUL give their length (3+1+3+1+3 = 11 for the first), because a string_view
    // made from the bare literal would stop at the NUL and the rest would never reach the file.
    const Case cases[] = {
        {"one\ntwo\n", "one\r\ntwo\r\n" + kTail},
        {"one\rtwo\r", "one\r\ntwo\r\n" + kTail},
        {"one\r\ntwo", "one\r\ntwo\r\n" + kTail},
        {"one\n\ntwo", "one\r\n\r\ntwo\r\n" + kTail},
        {std::string_view("abc\0def\nghi", 11), "abc\r\n" + kTail},
        {std::string_view("one\ntwo\0three", 13), "one\r\ntwo\r\n" + kTail},
    };
    for (const Case& c : cases) {
        analysis().scanDocument(writeFile("doc.txt", c.bytes));
        EXPECT_EQ(workingCopyBytes(), c.workingCopy);
    }
}

TEST_F(ScanDocumentTest, DecodesUtf8AndUtf16ElseKeepsWindows1252) {
    struct Case {
        std::string_view bytes;
        std::string workingCopy;
    };
    // The E9 in the fourth case is followed by a blank, which is no valid UTF-8 sequence, so the
    // text is taken as Windows-1252 and the byte stays E9. The three bytes E4 B8 AD are one
    // character and so become a single byte.
    const Case cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC"
         "5",
         "caf\xE9 \x80"
         "5\r\n" +
             kTail},                          // UTF-8
        {"\xEF\xBB\xBFHi", "Hi\r\n" + kTail}, // UTF-8 byte-order mark
        // not in Windows-1252: the classic text's one high byte
        {"\xE4\xB8\xAD x", "\x81 x\r\n" + kTail},
        {"caf\xE9 ok", "caf\xE9 ok\r\n" + kTail},                      // invalid UTF-8
        {std::string_view("\xFF\xFEH\0i\0\n\0", 8), "Hi\r\n" + kTail}, // UTF-16 LE
        {std::string_view("\xFE\xFF\0H\0i", 6), "Hi\r\n" + kTail},     // UTF-16 BE
    };
    for (const Case& c : cases) {
        analysis().scanDocument(writeFile("doc.txt", c.bytes));
        EXPECT_EQ(workingCopyBytes(), c.workingCopy);
    }
}

TEST_F(ScanDocumentTest, FileTooLargeStartsOneCharacterAboveTwoMillion) {
    // line + CR LF + ten blanks = 2,000,000 characters
    const std::size_t longestAllowedLine = 1'999'988;
    for (const std::size_t extra : {0, 1}) {
        // Cleared before each scan, so that the flag checked below can only have been set by this
        // one.
        analysis().clearFileTooLarge();
        analysis().scanDocument(writeFile("big.txt", std::string(longestAllowedLine + extra, 'x')));
        EXPECT_EQ(analysis().fileTooLarge(), extra == 1);
        // the statistics are computed either way: every x, then the CR as a word start
        EXPECT_EQ(analysis().statistics().chars,
                  static_cast<std::int32_t>(longestAllowedLine + extra));
        EXPECT_EQ(analysis().statistics().words, 1);
    }
}

TEST_F(ScanDocumentTest, CutsAWebPageToItsBody) {
    struct Case {
        std::string_view html;
        std::string workingCopy;
    };
    // Without a "<body" the text starts at the top of the page, and removed tags leave no blank
    // behind, hence TitleHello. When the end tag is absent, or stands before the body, nothing is
    // kept.
    const Case cases[] = {
        {"x<body bgcolor=white>Hi there.</body>y", "Hi there.\r\n"},
        {"<HTML><BODY>Hi there.</BODY></HTML>", "Hi there.\r\n"},
        {"<html><title>Title</title>Hello</body>", "TitleHello\r\n"}, // no "<body"
        {"Intro words</body", "Intro words\r\n"},                     // nor any ">"
        {"Intro <body</body", "Intro\r\n"},                           // "<body" without ">"
        {"<body>no end of the body", ""},
        {"</body> then <body>text", ""},
        {"<body>Hi</body>", ""}, // too short for the statistics
    };
    for (const Case& c : cases) {
        analysis().scanDocument(writeFile("page.html", c.html));
        EXPECT_EQ(workingCopyBytes(), c.workingCopy) << c.html;
    }
}

// Hi there has 8 characters and still reaches the working copy, though its figures are zeros; with
// the full stop, or as short as Hi, a page behaves differently in the test above.
TEST_F(ScanDocumentTest, AShortWebPageTextIsMeasuredAsZeros) {
    analysis().scanDocument(writeFile("page.htm", "<body>Hi there</body>"));
    EXPECT_EQ(analysis().statistics(), TextStatistics{});
    EXPECT_EQ(analysis().documentText(), "");
    EXPECT_EQ(workingCopyBytes(), "Hi there\r\n");
}

// A document that gives nothing must not leave the previous document's figures or word lists.
TEST_F(ScanDocumentTest, NothingToReadResetsTheRecordAndEmptiesTheWorkingCopy) {
    // Each of the four documents gives nothing in its own way: no file, no bytes, a NUL as the
    // first byte, and a body too short to keep. The missing file raises no error here, unlike a
    // folder or a pipe.
    const std::string previous = writeFile("previous.txt", " The cat saw the dog. The end.\n");
    const std::string empty = writeFile("empty.txt", "");
    const std::string nulFirst = writeFile("nul.txt", std::string("\0text\n", 6));
    const std::string shortPage = writeFile("short.html", "<body>ok</body>");
    for (const std::string& path : {pathOf("missing.txt"), empty, nulFirst, shortPage}) {
        // Scanned again in every pass, so that there are figures and lists to be left behind; the
        // two ASSERT_NE lines prove it before the second scan.
        analysis().scanDocument(previous);
        analysis().buildWordFrequency();
        ASSERT_NE(analysis().statistics(), TextStatistics{});
        ASSERT_NE(analysis().wordListAtoZ(), "");

        analysis().scanDocument(path);
        EXPECT_EQ(analysis().statistics(), TextStatistics{}) << path;
        // The working copy has to be emptied, not deleted: a regular file of zero bytes must
        // remain.
        EXPECT_TRUE(std::filesystem::is_regular_file(analysis().workingCopyPath())) << path;
        EXPECT_EQ(workingCopyBytes(), "") << path;
        // The lists are built again after the second scan, and the emptied working copy must give
        // empty ones.
        analysis().buildWordFrequency();
        EXPECT_EQ(analysis().wordListAtoZ(), "") << path;
        EXPECT_EQ(analysis().wordListByFrequency(), "") << path;
    }
}

TEST_F(ScanDocumentTest, AFolderOrAPipeNamedLikeADocumentRaisesAnErrorNamingIt) {
    std::filesystem::create_directory(pathOf("folder.txt"));
    std::filesystem::create_directory(pathOf("folder.rtf"));
    // Nothing ever writes to these pipes. A plain blocking open for reading would wait for a
    // writer without end, so a scan that opened one before checking its type would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(pathOf("pipe.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(pathOf("pipe.html").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(pathOf("pipe.rtf").c_str(), 0600), 0);
    for (const char* name : {"folder.txt", "folder.rtf", "pipe.txt", "pipe.html", "pipe.rtf"}) {
        const std::string path = pathOf(name);
        try {
            analysis().scanDocument(path);
            // Does not stop the loop, so the remaining names are still tried.
            ADD_FAILURE() << "no error for " << name;
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(ScanDocumentTest, BinaryJunkUnderAnyExtensionGivesAResult) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // product wraps at 32 bits by definition, and the top eight bits are taken because the low
    // bits of such a generator repeat after short periods.
    std::uint32_t seed = 12345;
    auto nextByte = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<char>(seed >> 24);
    };
    std::string junk(200'000, '\0');
    for (char& c : junk) {
        c = nextByte();
    }
    // Keeps the junk without a prefix from starting with a NUL, which would end the text at once
    // and leave nothing to test.
    junk[0] = 'J';
    for (const char* name : {"junk.txt", "junk.htm", "junk.html", "junk.rtf", "junk.log", "junk"}) {
        // With its prefix the junk under .rtf goes through the rich text reader; without it the
        // same file counts as plain text. The body tag does the like for web pages, giving the cut
        // a place to start.
        for (const std::string_view prefix : {"", "{\\rtf1 ", "<body>"}) {
            const std::string path = writeFile(name, std::string(prefix) + junk);
            EXPECT_NO_THROW(analysis().scanDocument(path)) << name << " " << prefix;
            EXPECT_TRUE(std::filesystem::is_regular_file(analysis().workingCopyPath()));
            EXPECT_NO_THROW(analysis().buildWordFrequency()) << name << " " << prefix;
        }
    }
}

TEST_F(ScanDocumentTest, AFiftyMegabyteTextIsMeasuredInFull) {
    // 5,600,000 lines of 9 bytes make 50,400,000 bytes.
    const std::size_t lines = 5'600'000;
    std::string text;
    text.reserve(lines * 9);
    for (std::size_t i = 0; i < lines; ++i) {
        text += "Go home.\n";
    }
    const std::string path = writeFile("long.txt", text);
    text = {};
    analysis().scanDocument(path);
    EXPECT_TRUE(analysis().fileTooLarge());
    // The largest product below, 7 * n, is 39,200,000 and fits easily in 32 bits.
    const auto n = static_cast<std::int32_t>(lines);
    // per line: G o h o m e and the LF are characters; the blank, the "." (before the CR) and
    // the CR start words; every LF but the last ends a sentence
    EXPECT_EQ(analysis().statistics().chars, 7 * n - 1);
    EXPECT_EQ(analysis().statistics().words, 3 * n);
    EXPECT_EQ(analysis().statistics().sentences, n - 1);
    // Three for each line, one for each vowel: the o of Go, and the o and e of home.
    EXPECT_EQ(analysis().statistics().syllables, 3 * n);
    // Each LF becomes CR LF, so a line of 9 bytes takes 10: 56,000,000 bytes and the 12 of the
    // tail.
    EXPECT_EQ(std::filesystem::file_size(analysis().workingCopyPath()), lines * 10 + kTail.size());
}

// The first tag is still open where the body ends, so everything from its "<" on is dropped, and
// so is the blank before it. The second closes after five million characters, and the text behind
// it must still be found. A search that began anew at each of those characters would need
// trillions of steps.
TEST_F(ScanDocumentTest, AWebPageWithATagOpenForMegabytesEnds) {
    std::string page = "<body>Lead text here. <a title=\"";
    page.append(5'000'000, 'x');
    page += "</body>";
    analysis().scanDocument(writeFile("open.html", page));
    EXPECT_EQ(workingCopyBytes(), "Lead text here.\r\n");

    page = "<body><a title=\"";
    page.append(5'000'000, 'x');
    page += "\">Closed at last.</body>";
    analysis().scanDocument(writeFile("closed.html", page));
    EXPECT_EQ(workingCopyBytes(), "Closed at last.\r\n");
}

TEST_F(ScanDocumentTest, WithoutAWorkingCopyTheFiguresStillComeAndNothingIsWritten) {
    const std::string document = writeFile("doc.txt", "Go home.\r\nWe ran.");
    const std::string before = std::filesystem::current_path();
    // A working copy written under a bare file name would land in the current folder. Making that
    // the test's own folder lets the checks at the end look for it there.
    std::filesystem::current_path(folder());
    DocumentAnalysis nowhere{std::string()};
    nowhere.scanDocument(document);
    std::filesystem::current_path(before);
    EXPECT_FALSE(nowhere.keepsWorkingCopy());
    // Both lines count three word starts, as in the long text above: the blank, the full stop
    // before the CR, and the CR. The second line has no line end in the file but is counted as if
    // it had one. Only the first LF ends a sentence, hence 1.
    EXPECT_EQ(nowhere.statistics().words, 6);
    EXPECT_EQ(nowhere.statistics().sentences, 1);
    EXPECT_FALSE(std::filesystem::exists(pathOf("rawdoc.txt"))) << "nothing in the current folder";
    EXPECT_FALSE(std::filesystem::exists(pathOf(".rawdoc.txt")));
}

} // namespace
