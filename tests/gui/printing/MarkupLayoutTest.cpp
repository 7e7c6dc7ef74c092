// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"

#include <QLabel>
#include <QTimer>

// With the recording printer's metrics and a 10-point font: line height 20, 60 lines per page,
// left margin 50 on a page 1000 wide. The title "Report" is 96 wide at 16 points and 60 at 10;
// "Page 1" is 60 wide.

namespace {

using Texts = std::vector<DrawnText>;

// Builds the record expected for a spacer: a single space at the left margin. Pages count from 1
// and slots from 0, so slot 56 is at y 1120. It fits only prints with a line height of 20 and a
// 10-point regular font.
DrawnText blank(int page, int slot) {
    return {page, 50, slot * 20, QStringLiteral(" "), 10, false, false, false};
}

PrintedLine styled(std::string text, bool bold, bool italic, bool underline) {
    PrintedLine line = plainLine(std::move(text));
    line.bold = bold;
    line.italic = italic;
    line.underline = underline;
    return line;
}

// Puts the strings in the columns and leaves the line's text at its default, unlike styled(),
// which fills the text.
PrintedLine columnsLine(std::vector<std::string> texts, bool bold = false) {
    PrintedLine line;
    line.columns = std::move(texts);
    line.bold = bold;
    return line;
}

} // namespace

// With no body lines the whole page can be compared: the header fills slots 0 to 6 with the title
// on slot 2, and the footer keeps its place at the bottom, on slots 56 to 58. Centring takes the
// margin off as well: (1000 - 96 - 50) / 2 = 427 for the title and (1000 - 60 - 50) / 2 = 445 for
// the number.
TEST_F(RecordedPrintTest, EmptyListPrintsOnePageWithHeaderAndNumber) {
    print({});
    const Texts expected = {
        blank(1, 0),
        blank(1, 1),
        {1, 427, 40, QStringLiteral("Report"), 16, false, false, false},
        blank(1, 3),
        blank(1, 4),
        blank(1, 5),
        blank(1, 6),
        blank(1, 56),
        blank(1, 57),
        {1, 445, 58 * 20, QStringLiteral("Page 1"), 10, false, false, false},
    };
    EXPECT_EQ(printer.drawn, expected);
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"BeginDoc", "EndDoc"}));
    EXPECT_EQ(printer.jobTitle, QStringLiteral("Report"));
    EXPECT_FALSE(printer.jobRunning);
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(RecordedPrintTest, WithoutPageNumbersNoFooterIsDrawn) {
    print(numberedLines(50), testFont(10), false);
    EXPECT_TRUE(drawn(QStringLiteral("Page 1")).empty());
    // Page 1 takes 49 of the 50 lines, so page 2 has the seven header entries and L50. Footer
    // blanks would raise the count above eight.
    EXPECT_TRUE(drawn(QStringLiteral("Page 2")).empty());
    // Only the header's blanks remain on the last page.
    EXPECT_EQ(onPage(2).size(), 7u + 1u);
}

struct PageCountCase {
    int lines;
    int pages;
};

// GoogleTest finds this overload by the argument's type and uses it to describe the parameter,
// instead of dumping its bytes.
void PrintTo(const PageCountCase& c, std::ostream* os) {
    *os << c.lines << " lines";
}

class PageCount : public RecordedPrintTest, public ::testing::WithParamInterface<PageCountCase> {};

// Page 1 holds 49 body lines, later pages 50; the line that fills a page is followed by one
// more page that holds only its header and number.
TEST_P(PageCount, PagesAndPageNumberSlots) {
    const PageCountCase c = GetParam();
    print(numberedLines(c.lines));
    EXPECT_EQ(pages(), c.pages);
    // BeginDoc opens the first page itself, so there is one NewPage fewer than there are pages.
    EXPECT_EQ(std::count(printer.calls.begin(), printer.calls.end(), "NewPage"), c.pages - 1);
    for (int page = 1; page <= c.pages; ++page) {
        const DrawnText number = only(QStringLiteral("Page %1").arg(page));
        EXPECT_EQ(number.page, page);
        // Page 1 has its number one slot higher than later pages, which is why it holds one body
        // line fewer.
        EXPECT_EQ(number.y, (page == 1 ? 58 : 59) * 20) << "page " << page;
        // From page 10 on the text is a character longer, 70 wide instead of 60, so it starts at
        // (1000 - 70 - 50) / 2 = 440.
        EXPECT_EQ(number.x, page < 10 ? 445 : 440);
    }
}

// The counts lie on both sides of each page limit: 48 and 49 around the end of page 1, 98 and 99
// (49 + 50) around the end of page 2. 549 is 49 + 10 * 50, which fills eleven pages and opens a
// twelfth, so two-digit numbers are covered too.
INSTANTIATE_TEST_SUITE_P(RecordedPrint, PageCount,
                         ::testing::Values(PageCountCase{0, 1}, PageCountCase{1, 1},
                                           PageCountCase{48, 1}, PageCountCase{49, 2},
                                           PageCountCase{50, 2}, PageCountCase{98, 2},
                                           PageCountCase{99, 3}, PageCountCase{100, 3},
                                           PageCountCase{549, 12}));

TEST_F(RecordedPrintTest, BodyLinesRunFromSlot7ToTheLastBodySlotOfTheirPage) {
    print(numberedLines(100));
    struct Where {
        const char* line;
        int page;
        int slot;
    };
    // Page 1 runs from slot 7 to 7 + 48 = 55, and page 2, with one line more, to 7 + 49 = 56.
    for (const Where& w : {Where{"L1", 1, 7}, Where{"L49", 1, 55}, Where{"L50", 2, 7},
                           Where{"L99", 2, 56}, Where{"L100", 3, 7}}) {
        const DrawnText d = only(QString::fromLatin1(w.line));
        EXPECT_EQ(d.page, w.page) << w.line;
        EXPECT_EQ(d.y, w.slot * 20) << w.line;
        EXPECT_EQ(d.x, 50) << w.line;
    }
    // Footer blanks sit right under the last body line of a full page.
    const Texts page1 = onPage(1);
    const DrawnText lastBody = only(QStringLiteral("L49"));
    EXPECT_NE(std::find(page1.begin(), page1.end(), blank(1, 56)), page1.end());
    EXPECT_NE(std::find(page1.begin(), page1.end(), blank(1, 57)), page1.end());
    EXPECT_EQ(lastBody.y + 20, 56 * 20);
}

TEST_F(RecordedPrintTest, LaterPageHeaderHasTheTitleAtBaseSizeAndFourBlanks) {
    // 49 lines fill page 1 exactly, so page 2 has no body and can be compared whole. Its footer
    // sits one slot lower than on page 1, at 57 to 59.
    print(numberedLines(49));
    const Texts page2 = onPage(2);
    const Texts expected = {
        blank(2, 0),
        blank(2, 1),
        {2, 445, 40, QStringLiteral("Report"), 10, false, false, false},
        blank(2, 3),
        blank(2, 4),
        blank(2, 5),
        blank(2, 6),
        blank(2, 57),
        blank(2, 58),
        {2, 445, 59 * 20, QStringLiteral("Page 2"), 10, false, false, false},
    };
    EXPECT_EQ(page2, expected);
    const Texts titles = drawn(QStringLiteral("Report"));
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].size, 16); // enlarged on page 1 only
}

TEST_F(RecordedPrintTest, FontSoLargeThatEveryPageHoldsOneBodyLine) {
    // 100 points: line height 200, 6 lines per page.
    print(numberedLines(3), testFont(100));
    // The seven header slots already exceed the six lines that fit, yet each page still takes one
    // body line before it counts as full. The third line fills page 3, so a fourth page follows
    // with just its header and number.
    EXPECT_EQ(pages(), 4);
    for (int i = 1; i <= 3; ++i) {
        const DrawnText d = only(QStringLiteral("L%1").arg(i));
        EXPECT_EQ(d.page, i);
        EXPECT_EQ(d.y, 7 * 200);
    }
    // Without a body line the two footer blanks take slots 7 and 8, and the number follows on slot
    // 9.
    EXPECT_EQ(only(QStringLiteral("Page 4")).y, 9 * 200);
}

TEST_F(RecordedPrintTest, LineSpacingMultipliesTheEvenedHeight) {
    // 21 made even is 20, times 1.5 is 30: 40 lines per page, so page 1 holds 29 body lines.
    print(numberedLines(30), testFont(10), true, 1.5f);
    // The last body slot of page 1 is five below the line count: 40 - 5 = 35, and slots 7 to 35
    // make 29 lines. The number sits two below it, on slot 38.
    EXPECT_EQ(only(QStringLiteral("L29")).page, 1);
    EXPECT_EQ(only(QStringLiteral("L29")).y, 35 * 30);
    EXPECT_EQ(only(QStringLiteral("L30")).page, 2);
    EXPECT_EQ(only(QStringLiteral("Page 1")).y, 38 * 30);
}

TEST_F(RecordedPrintTest, LineHeightBelowOneIsTreatedAsOne) {
    // The first two give heights of 0 and 0.2. NaN needs its own case because every ordered
    // comparison with it is false, so a plain "less than one" test would let it through.
    for (float spacing : {0.0f, 0.01f, std::numeric_limits<float>::quiet_NaN()}) {
        // The printer keeps recording from one print to the next, so the texts of the previous
        // round must go before the lookups below.
        printer.drawn.clear();
        print({plainLine("only")}, testFont(10), true, spacing);
        // 1200 lines of one unit: the number lands on slot 1198.
        EXPECT_EQ(only(QStringLiteral("only")).y, 7) << spacing;
        EXPECT_EQ(only(QStringLiteral("Page 1")).y, 1198) << spacing;
    }
}

struct ColumnCase {
    int pageWidth;
    int column2;
    int column3;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << "width " << c.pageWidth;
}

class ColumnPositions : public RecordedPrintTest,
                        public ::testing::WithParamInterface<ColumnCase> {};

// Traces the column rule at three widths. At 1010, G is 760 / 3 = 253, giving 353 and 656. At 200
// the rest is negative: -50 / 3 truncates towards zero to -16, giving 84 and 118, where rounding
// down would give 83 and 116.
TEST_P(ColumnPositions, ThreeColumnsStartAtMarginAndThirdsOfTheRest) {
    printer.paperWidth = GetParam().pageWidth;
    print({columnsLine({"one", "two", "three"})});
    EXPECT_EQ(only(QStringLiteral("one")).x, 50);
    EXPECT_EQ(only(QStringLiteral("two")).x, GetParam().column2);
    EXPECT_EQ(only(QStringLiteral("three")).x, GetParam().column3);
    for (const char* text : {"one", "two", "three"}) {
        EXPECT_EQ(only(QString::fromLatin1(text)).y, 7 * 20);
    }
}

// G = (width - 250) / 3 truncated; columns at 50, 100 + G and 150 + 2G.
INSTANTIATE_TEST_SUITE_P(RecordedPrint, ColumnPositions,
                         ::testing::Values(ColumnCase{1000, 350, 650}, ColumnCase{1010, 353, 656},
                                           ColumnCase{200, 84, 118}));

struct StyleCase {
    // Serves as input and as expectation: the test compares the drawn styles with this line's own
    // flags.
    PrintedLine line;
    // What is drawn on the line's slot, in order: text and x.
    std::vector<std::pair<const char*, int>> texts;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << '"' << c.line.text << '"' << (c.line.bold ? " bold" : "")
        << (c.line.italic ? " italic" : "") << (c.line.underline ? " underline" : "") << " in "
        << c.line.columns.size() << " columns";
}

class LineStyles : public RecordedPrintTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(LineStyles, StyleTheirLineOnlyAndPrintTheTextsAsGiven) {
    const StyleCase c = GetParam();
    // The plain second line shows that styles do not carry over, and that the first line uses up
    // exactly one slot even when it draws nothing.
    print({c.line, plainLine("next")});
    std::vector<DrawnText> slot7;
    // Collects whatever was drawn at that height, in drawing order, so an extra or misplaced text
    // shows up as well as a lost one.
    for (const DrawnText& d : onPage(1)) {
        if (d.y == 7 * 20) {
            slot7.push_back(d);
        }
    }
    // Must be fatal, since the loop indexes the expected texts by the position of the drawn ones.
    ASSERT_EQ(slot7.size(), c.texts.size());
    for (std::size_t i = 0; i < slot7.size(); ++i) {
        EXPECT_EQ(slot7[i].text, QString::fromUtf8(c.texts[i].first));
        EXPECT_EQ(slot7[i].x, c.texts[i].second);
        EXPECT_EQ(slot7[i].bold, c.line.bold);
        EXPECT_EQ(slot7[i].italic, c.line.italic);
        EXPECT_EQ(slot7[i].underline, c.line.underline);
        EXPECT_EQ(slot7[i].size, 10);
    }
    const DrawnText next = only(QStringLiteral("next"));
    EXPECT_EQ(next.y, 8 * 20);
    EXPECT_FALSE(next.bold || next.italic || next.underline);
}

// Empty columns are skipped without moving the others, so a lone third column stays at 650. An
// empty line without columns is different: it still draws an empty text at the margin.
INSTANTIATE_TEST_SUITE_P(
    RecordedPrint, LineStyles,
    ::testing::Values(
        StyleCase{plainLine("plain text"), {{"plain text", 50}}},
        // Nothing in a text is read as markup or as columns.
        StyleCase{plainLine("<b/>|a\tb"), {{"<b/>|a\tb", 50}}},
        StyleCase{styled("bold", true, false, false), {{"bold", 50}}},
        StyleCase{styled("slanted and underlined", false, true, true),
                  {{"slanted and underlined", 50}}},
        StyleCase{styled("all three", true, true, true), {{"all three", 50}}},
        StyleCase{styled("", true, false, false), {{"", 50}}},
        StyleCase{columnsLine({"a", "b", "c"}, true), {{"a", 50}, {"b", 350}, {"c", 650}}},
        StyleCase{columnsLine({"one", "", ""}), {{"one", 50}}},
        StyleCase{columnsLine({"one"}), {{"one", 50}}},
        StyleCase{columnsLine({"one", "two"}), {{"one", 50}, {"two", 350}}},
        StyleCase{columnsLine({"", "", "three"}), {{"three", 650}}},
        StyleCase{columnsLine({"", "", ""}), {}},
        StyleCase{columnsLine({"a\tb", "c", "d"}), {{"a\tb", 50}, {"c", 350}, {"d", 650}}},
        StyleCase{columnsLine({"caf\xc3\xa9", "na\xc3\xafve", ""}),
                  {{"caf\xc3\xa9", 50}, {"na\xc3\xafve", 350}}}));

TEST_F(RecordedPrintTest, BoldBaseFontStaysBoldAndGainsTheTags) {
    // The base font is bold and the first line asks just for italic, so a style must add to the
    // base font rather than replace it. Title and page number keep the bold too.
    print({styled("slanted", false, true, false), plainLine("plain")}, testFont(10, true));
    const DrawnText slanted = only(QStringLiteral("slanted"));
    EXPECT_TRUE(slanted.bold);
    EXPECT_TRUE(slanted.italic);
    const DrawnText plain = only(QStringLiteral("plain"));
    EXPECT_TRUE(plain.bold);
    EXPECT_FALSE(plain.italic);
    EXPECT_TRUE(only(QStringLiteral("Page 1")).bold);
    const DrawnText title = drawn(QStringLiteral("Report")).front();
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.size, 16);
}

TEST_F(RecordedPrintTest, CentredTextMayStartLeftOfThePage) {
    const QString wide(120, QLatin1Char('W')); // 1920 wide at 16 points, 1200 at 10
    // Calls the printing function directly to pass its own title. The 49 lines bring a second
    // page, so the title is centred once at each size.
    printReportLines(progress, wide, numberedLines(49), true, 1.0f, testFont(10));
    const std::vector<DrawnText> titles = drawn(wide);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].x, -485); // (1000 - 1920 - 50) / 2
    EXPECT_EQ(titles[1].x, -125); // (1000 - 1200 - 50) / 2
}

TEST_F(RecordedPrintTest, ProgressLabelNamesThePageBeingPrinted) {
    std::vector<QString> labels;
    auto note = [&] { labels.push_back(progress.progressLabel->text()); };
    // The hook runs while the label still names the page being finished, so the first NewPage
    // records page 1. 120 lines make 49 + 50 + 21, three pages: two NewPage calls and the final
    // EndDoc give the three labels.
    printer.onNewPage = note;
    printer.onEndDoc = note;
    print(numberedLines(120));
    EXPECT_EQ(labels, (std::vector<QString>{QStringLiteral("Printing page 1..."),
                                            QStringLiteral("Printing page 2+..."),
                                            QStringLiteral("Printing page 3+...")}));
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(RecordedPrintTest, ProgressWindowIsShownWhilePrinting) {
    bool visible = false;
    // The window is hidden again by the time print() returns, so its visibility has to be read
    // from inside the job.
    printer.onEndDoc = [&] { visible = progress.isVisible(); };
    print({});
    EXPECT_TRUE(visible);
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(RecordedPrintTest, ALineThatStartsAPageDoesSoUnlessThePageIsStillEmpty) {
    PrintedLine own = plainLine("own page");
    own.newPage = true;
    // First on the first page: nothing to leave behind, so no blank page.
    print({own, plainLine("after")});
    EXPECT_EQ(pages(), 1);
    EXPECT_EQ(only(QStringLiteral("own page")).y, 7 * 20);

    // Both records build up over prints in one test; left in place, the first print's "own page"
    // would be found along with the second's.
    printer.drawn.clear();
    printer.calls.clear();
    print({plainLine("before"), own, plainLine("after")});
    EXPECT_EQ(pages(), 2);
    EXPECT_EQ(only(QStringLiteral("before")).page, 1);
    EXPECT_EQ(only(QStringLiteral("own page")).page, 2);
    EXPECT_EQ(only(QStringLiteral("own page")).y, 7 * 20);
    EXPECT_EQ(only(QStringLiteral("after")).y, 8 * 20);
    EXPECT_EQ(only(QStringLiteral("Page 1")).y, 58 * 20); // a page ended early keeps its number
}

TEST_F(RecordedPrintTest, ALineThatStartsAPageRightAfterAFullOneAddsNoBlankPage) {
    std::vector<PrintedLine> lines = numberedLines(49); // fills page 1 exactly
    PrintedLine own = plainLine("own page");
    own.newPage = true;
    lines.push_back(own);
    // The full page has already led to page 2 when the marked line comes up. That page is still
    // empty, so the line's own request for a new page adds nothing and it lands on slot 7 there.
    print(lines);
    EXPECT_EQ(pages(), 2);
    EXPECT_EQ(only(QStringLiteral("own page")).page, 2);
    EXPECT_EQ(only(QStringLiteral("own page")).y, 7 * 20);
}
