// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DocumentBlocks.h"
#include "formats/DocumentText.h"
#include "formats/HtmlBlocks.h"
#include "formats/PackageText.h"
#include "formats/PlainTextBlocks.h"
#include "formats/RtfBlocks.h"
#include "system/Encoding.h"

#include "BlockValues.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"
#include "../support/TestPackages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

// GoogleTest finds this by the type of its argument, so it stands outside the unnamed namespace,
// beside DocumentBlock and matching the declaration in BlockValues.h.
void PrintTo(const DocumentBlock& block, std::ostream* out) {
    // Indexed by the value of the kind: the names must stand in the order of BlockKind, and a new
    // kind needs an entry here, or the lookup reads past the end.
    static constexpr const char* Kinds[] = {"paragraph", "heading", "list item", "table cell"};
    *out << Kinds[static_cast<int>(block.kind)] << " \"" << block.text << "\"";
}

namespace {

// One row of the tables below: the name identifies a failing row, and blocks holds the expected
// result in order.
struct BlocksCase {
    const char* name;
    std::string input;
    DocumentBlocks blocks;
};

// Far longer than a wrapped line would be. The rows use it to make a text in which most lines are
// long, and another in which just one is.
const std::string LongLine =
    "This paragraph was typed without a single line break, the way a word processor or a web "
    "form keeps it, so it runs far past any width an editor would wrap at.";

// A list marker counts only with a blank and some text after it, so "-5", "3.5" and a lone "- "
// stay in the paragraph. A single capital with a full stop is taken for an initial or a pronoun
// ("J. Smith", "I. the"), while "B)" does mark an item. An indented line after an item continues
// that item.
TEST(PlainTextBlocks, FollowTheLayoutOfTheText) {
    // An underline claims just the line above it, so "A line before" stays a paragraph while
    // "Cooking" becomes a heading. A "---" after a blank line underlines nothing and gives no
    // block. Leading hashes are dropped, trailing ones kept. Inside a box the frame is removed
    // first and the usual rules then apply: "5. No Warranty" over its dashes is a heading without
    // its number. After the box, an asterisk marks an item again.
    const BlocksCase cases[] = {
        {"hard-wrapped paragraphs",
         "The committee met on Tuesday and agreed\r\nto postpone the vote until the spring.\r\n"
         "  \r\nNobody objected.\r\n",
         {P("The committee met on Tuesday and agreed to postpone the vote until the spring."),
          P("Nobody objected.")}},
        {"semantic line breaks",
         "When the water boils,\nadd the pasta\nand stir it once.\n",
         {P("When the water boils, add the pasta and stir it once.")}},
        {"every kind of list marker, the marker dropped",
         "Shopping:\n- eggs\n* milk\n+ flour\n\u2022 butter\n1. salt\n2) sugar\na) yeast\n"
         "(b) honey\n(iv) oats\nB) rice\n  - an indented item\n    that goes on here\n",
         {P("Shopping:"), L("eggs"), L("milk"), L("flour"), L("butter"), L("salt"), L("sugar"),
          L("yeast"), L("honey"), L("oats"), L("rice"), L("an indented item that goes on here")}},
        {"line starts that are no list markers",
         "Temperatures fell to\n-5 degrees overnight, as\nJ. Smith noted in\n3.5 per cent of\n"
         "I. the cases, and\n- \n",
         {P("Temperatures fell to -5 degrees overnight, as J. Smith noted in 3.5 per cent of I. "
            "the cases, and -")}},
        {"underlined and hashed headings",
         "Preparation\n===========\nSoak the lentils overnight.\n\nA line before\nCooking\n"
         "-------\nBoil them.\n\n---\n## Serving ##\nHot.\n",
         {H("Preparation"), P("Soak the lentils overnight."), P("A line before"), H("Cooking"),
          P("Boil them."), H("Serving ##"), P("Hot.")}},
        {"a text that is not wrapped: every line a block",
         LongLine + "\n" + LongLine + "\nA short line\n- an item\n" + LongLine + "\n",
         {P(LongLine), P(LongLine), P("A short line"), L("an item"), P(LongLine)}},
        {"one long line in a wrapped text changes nothing",
         "The address of the archive is long, and\nit is best copied whole from here:\n" +
             LongLine + "\nafter which the rest of the steps\nfollow in the order given, one\n" +
             "at a time, each checked before the next\none is begun.\n",
         {P("The address of the archive is long, and it is best copied whole from here: " +
            LongLine +
            " after which the rest of the steps follow in the order given, one at a time, "
            "each checked before the next one is begun.")}},
        {"a box of asterisks frames its text",
         "Before the box.\n\n*****************************\n*                           *\n"
         "*  5. No Warranty           *\n*  --------------           *\n"
         "*  * The work is given as   *\n*  it is.                   *\n"
         "*****************************\n* an item in *bold*\n",
         {P("Before the box."), H("No Warranty"), L("The work is given as it is."),
          L("an item in *bold*")}},
        {"nothing but blank lines", "\r\n  \r\n\t\r\n", {}},
    };
    for (const BlocksCase& c : cases) {
        // The loop goes on after a failed row, so each failure has to carry the name of its row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plainTextBlocks(c.input), c.blocks);
    }
}

// The enclosing element decides the kind: two paragraphs in one li give two list items, and dt and
// dd count as items as well. A line break inside a block becomes a blank, and runs of blanks and
// newlines shrink to one, but a no-break space is kept as it is.
TEST(HtmlBlocks, FollowTheBrowsersLayout) {
    // Labels typed by hand are removed in headings too, yet "2. Terms" in an h2 stays a heading,
    // where the same kind of label turns a p into a list item. Text before and after a nested
    // block forms blocks of its own, in the order of the page.
    const BlocksCase cases[] = {
        {"headings, lists, classes, soft breaks, divs; no head, script, style or comment",
         "<!DOCTYPE html><html><head><title>Lentils</title><style>p { color: red }</style>"
         "</head><body><h2>Preparation</h2><ul><li>Soak the lentils</li><li>Chop the carrots"
         "</li></ul><p class=\"note\">Serve it hot<br/>with fresh bread.</p><!-- a comment -->"
         "<script>var a = \"<p>no</p>\";</script><div>Enjoy it.</div></body></html>",
         {H("Preparation"), L("Soak the lentils"), L("Chop the carrots"),
          P("Serve it hot with fresh bread."), P("Enjoy it.")}},
        {"named and numeric entities",
         "<p>Fish &amp; chips &mdash; &eacute;t&#233; &#x263A;&nbsp;now &lt;b&gt;</p>",
         {P("Fish & chips \u2014 \u00E9t\u00E9 \u263A\u00A0now <b>")}},
        {"text around a nested block keeps its order",
         "<div>Before<p>Inside</p>after <b>bold</b>\n   text</div>",
         {P("Before"), P("Inside"), P("after bold text")}},
        {"table cells, a caption, a list item's paragraphs",
         "<table><caption>Prices</caption><tr><th>Name</th><td>Ann <i>Lee</i></td></tr></table>"
         "<ol><li><p>First</p><p>Second</p></li></ol><dl><dt>Term</dt><dd>Meaning</dd></dl>",
         {P("Prices"), C("Name"), C("Ann Lee"), L("First"), L("Second"), L("Term"), L("Meaning")}},
        {"preformatted text by the rules of plain text",
         "<pre>line one\nline two\n\n- an item\n</pre><p>After</p>",
         {P("line one line two"), L("an item"), P("After")}},
        {"template and noscript give nothing",
         "<p>First</p><template><p>x</p></template><noscript>no</noscript><p>Shown</p>",
         {P("First"), P("Shown")}},
        {"a paragraph numbered by hand is a list item without its label, as in plain text",
         "<p>1. Definitions. Words.</p><p>(a) a clause</p><h2>2. Terms</h2><p>I. Smith came.</p>",
         {L("Definitions. Words."), L("a clause"), H("Terms"), P("I. Smith came.")}},
        {"a page without markup", "Just words.", {P("Just words.")}},
    };
    for (const BlocksCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected blocks are wrapped because the result is optional: no value means that the
        // page was not parsed, which differs from a parsed page without blocks.
        EXPECT_EQ(htmlBlocks(c.input), std::optional(c.blocks));
    }
    // A numeric reference far beyond Unicode, which the parser can give as bytes that are no
    // UTF-8: the block stays UTF-8.
    const auto beyond =
        htmlBlocks("<p>Before &#8230555555555555555555555555555555555555; after</p>");
    // The size is checked before front() is used below. What stands in place of the reference is
    // left open; just the valid encoding and the text before it are tested.
    ASSERT_TRUE(beyond && beyond->size() == 1);
    EXPECT_TRUE(platform::isValidUtf8(beyond->front().text)) << beyond->front().text;
    EXPECT_TRUE(beyond->front().text.starts_with("Before ")) << beyond->front().text;
}

// The parser's time grows with the square of the nesting: a page nested past the bound is
// left to the lines of its classic text.
TEST(HtmlBlocks, ANestingPastTheBoundIsNotParsed) {
    // Opens the tag depth times and closes none. The tag is pasted between "<" and ">", so
    // "div></div" gives closed pairs, "br/" empty elements and "!-- <div> --" comments that
    // contain a tag.
    const auto nested = [](int depth, const std::string& tag) {
        std::string page;
        for (int i = 0; i < depth; ++i) {
            page += "<" + tag + ">";
        }
        return page + "Deep text.";
    };
    // The bound itself is still allowed: exactly MaxHtmlBlockDepth open elements are parsed, and
    // one more gives no value.
    EXPECT_EQ(htmlBlocks(nested(MaxHtmlBlockDepth, "div")),
              std::optional(DocumentBlocks{P("Deep text.")}));
    EXPECT_EQ(htmlBlocks(nested(MaxHtmlBlockDepth + 1, "div")), std::nullopt);
    // Inline elements count towards the depth as block elements do, and a tag in capitals is
    // counted too.
    EXPECT_EQ(htmlBlocks(nested(MaxHtmlBlockDepth + 1, "B")), std::nullopt);
    // Closed elements, empty ones and unclosed paragraphs do not add up.
    EXPECT_TRUE(htmlBlocks(
        nested(MaxHtmlBlockDepth * 3, "div></div") + nested(MaxHtmlBlockDepth * 3, "p") +
        nested(MaxHtmlBlockDepth * 3, "br/") + nested(MaxHtmlBlockDepth * 3, "!-- <div> --")));
    // What such a page falls back to: each line that isn't blank becomes a paragraph, trimmed at
    // both ends, with no joining of lines and no search for markers.
    EXPECT_EQ(lineBlocks("One line\r\n\r\n  two  \r\nthree"),
              (DocumentBlocks{P("One line"), P("two"), P("three")}));
}

TEST(RtfBlocks, ParagraphsEndBlocksLinesDoNot) {
    // In the expected blocks \line and \tab turn into blanks, \par and \cell end a block, and
    // "Last" ends with the document, without a \par of its own. The end of the row adds no empty
    // block.
    const std::string rtf = "{\\rtf1\\ansi First line\\line second line.\\par Next\\par"
                            "{\\trowd A1\\cell B1\\tab more\\cell\\row}Last}";
    // Filled by the call below. The breaks belong to the text from that same call, so rtfBlocks
    // must be given the two together.
    platform::RtfBreaks breaks;
    const std::string text = platform::rtfToText(rtf, &breaks);
    EXPECT_EQ(text, platform::rtfToText(rtf)); // the text itself is the same either way
    EXPECT_EQ(platform::rtfBlocks(text, breaks),
              (DocumentBlocks{P("First line second line."), P("Next"), C("A1"), C("B1 more"),
                              P("Last")}));
}

// The same soup recipe is written in both formats and checked against one list, so that a document
// gives the same blocks whichever program saved it, apart from the title.
TEST(PackageBlocks, KindsFromStylesNumberingAndTables) {
    const TempFolder folder;
    // Each Word paragraph shows one way to a kind: a heading by style, by outline level or as the
    // title, and an item by its numbering. A numId of 0 switches numbering off, so "Not numbered"
    // must come out as a plain paragraph.
    const std::string docx = folder.file("soup.docx");
    writeWordDocument(
        docx, "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Soup</w:t></w:r></w:p>"
              "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
              "<w:r><w:t>One onion</w:t></w:r></w:p>"
              "<w:p><w:pPr><w:numPr><w:numId w:val=\"0\"/></w:numPr></w:pPr>"
              "<w:r><w:t>Not numbered</w:t></w:r></w:p>"
              "<w:p><w:r><w:t xml:space=\"preserve\">Serve it hot</w:t><w:br/>"
              "<w:t>with fresh bread.</w:t></w:r></w:p>"
              "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
              "<w:p><w:pPr><w:outlineLvl w:val=\"1\"/></w:pPr><w:r><w:t>Notes</w:t></w:r></w:p>"
              "<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t>End</w:t></w:r></w:p>");
    const std::string odt = folder.file("soup.odt");
    // Here the elements themselves tell the kind: text:h is a heading with or without a level, and
    // a paragraph inside a list item or a table cell takes its kind from there.
    writeOpenDocumentText(
        odt, "<text:h text:outline-level=\"1\">Soup</text:h><text:list><text:list-item>"
             "<text:p>One onion</text:p></text:list-item></text:list>"
             "<text:p>Not numbered</text:p>"
             "<text:p>Serve it hot<text:line-break/>with fresh bread.</text:p>"
             "<table:table><table:table-row><table:table-cell><text:p>Cell</text:p>"
             "</table:table-cell></table:table-row></table:table>"
             "<text:h>Notes</text:h><text:p text:style-name=\"Title\">End</text:p>");
    const DocumentBlocks expected = {
        H("Soup"), L("One onion"), P("Not numbered"), P("Serve it hot with fresh bread."),
        C("Cell"), H("Notes"),     H("End")};
    // The blocks come back through the last argument; the text that the call is named for is not
    // looked at here.
    DocumentBlocks word;
    platform::readPackageText(docx, platform::PackageKind::WordDocument, &word);
    EXPECT_EQ(word, expected);
    DocumentBlocks open;
    platform::readPackageText(odt, platform::PackageKind::OpenDocumentText, &open);
    // back() on an empty list is undefined, so an empty result has to end the test at this point.
    ASSERT_FALSE(open.empty());
    // The OpenDocument file names its title by a style of its own choosing: a paragraph.
    open.back().kind = BlockKind::Heading;
    EXPECT_EQ(open, expected);
    // Reading the document gives the same blocks as the standard measurement's text.
    const auto read = readDocument(docx, 0, BlockReading::Read);
    ASSERT_TRUE(read);
    // A read document carries its blocks as one text, so the expected blocks go through blockText
    // before the two are compared.
    EXPECT_EQ(read->blockText, blockText(expected));
}

// Reading the blocks leaves the classic text exactly as it was, for every document the tests
// hold.
TEST(DocumentRead, TextIsTheClassicTextOfEveryFixture) {
    // Counts the documents whose texts were really compared; skipped and refused ones are left
    // out.
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DOCUMENT_FIXTURES)) {
        // The bombs are refused after inflating a lot; their refusal is tested elsewhere.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with("bomb")) {
            continue;
        }
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        // Declared outside the try block because the comparison below needs it. Every path that
        // gets there has set it, since a refusal continues with the next file.
        std::optional<std::string> text;
        try {
            // The classic reader gives the reference, so no expected texts are stored and a new
            // fixture is covered as soon as it is in the folder.
            text = readDocumentText(path);
        } catch (const std::exception&) {
            // A document that the classic reader refuses must be refused with blocks as well. Any
            // exception will do; the two need not match in type.
            EXPECT_ANY_THROW(readDocument(path, 0, BlockReading::Read));
            continue;
        }
        const auto content = readDocument(path, 0, BlockReading::Read);
        // Content is dereferenced next, so a missing value ends the whole test and the remaining
        // files are not visited.
        ASSERT_TRUE(content);
        EXPECT_EQ(content->text, *text);
        ++seen;
    }
    // A wrong or emptied folder would let the loop pass without comparing anything. At least 21
    // documents must have been read, so removing fixtures can make this fail.
    EXPECT_GT(seen, 20);
}

} // namespace
