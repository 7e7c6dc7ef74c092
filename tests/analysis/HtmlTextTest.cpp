// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "analysis/MeasureDocument.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "formats/HtmlText.h"
#include "report/LabelTexts.h"

namespace {

// Table tests for stripHtml, which turns HTML into plain text by editing the given string in
// place. Each row pairs a source with its exact result, blanks and line breaks included, so a row
// pins one rule for tags, source line breaks, entities or stray markup. A second test puts
// megabytes behind one open tag, to show that the search for the closing ">" covers any such
// length and still comes to an end.
struct StripCase {
    std::string_view html;
    std::string_view text;
};

// In these rows a block tag counts only when written bare: "<P>" gives two line feeds, while "<p
// class=x>", "<br/>" and "<br />" give none. The two line feeds of the table row come from "</tr>"
// and "</table>" together, since nothing stands before the "1" and "</td>" leaves nothing in the
// row with two cells.
TEST(stripHtml, CleansByTheTable) {
    const StripCase cases[] = {
        // the four block tags, in any case; every other tag leaves nothing
        {"Hello<br>World", "Hello\nWorld"},
        {"A<P>B", "A\n\nB"},
        {"x<BR>y", "x\ny"},
        {"<table><tr><td>1</td></tr></table>end", "1\n\nend"},
        {"one<br/>two", "onetwo"},
        {"one<br />two", "onetwo"},
        {"<p class=x>a</p>b", "ab"},
        {"<td>a</td><td>b</td>", "ab"},
        {"<a href=\"x.html\">link</a> text", "link text"},
        // source line breaks and blanks
        {"<p>\nNext", "\n\nNext"},
        {"word\nnext", "word next"},
        {"word\n\nnext", "word next"},
        {"word\n  next", "word next"},
        {"<b>bold</b>\nnext", "boldnext"},
        {"a    b", "a b"},
        {"   lead", " lead"},
        {"", ""},
        {" \n  \n ", ""},
        {"tail \n<br>  ", "tail"},
        // entities
        {"a &amp; b", "a & b"},
        {"AT&amp;T", "AT&T"},
        {"&AMP;", "&"},
        {"&Copy; 2024", "(c) 2024"},
        {"&eacute;", "&eacute;"},
        {"&#x2019;", "&#x2019;"},
        {"don&#8217;t", "don\"t"},
        {"it&#146;s", "it's"},
        {"a&#151;-b", "a - b"},
        {"a&#151;b", "a - b"},
        {"a&#150;-b", "a - -b"},
        {"a &nbsp; b", "a   b"},
        {"5&#8364;x", "5, x"},
        {"wait&#8230;", "wait..."},
        {"x&trade; y&reg; z&lowast;", "xTM y(R) z*"},
        {"&lt;tag&gt;", "<tag>"},
        {"Q&A; more", "Q&A; more"},
        {"x &<b>; y", "x &<b>; y"},
        {"&abcdefghijklmn; x", "&abcdefghijklmn; x"}, // no ";" within twelve: a plain "&"
        {"<a title=\"&amp;\">z</a>", "z"},            // no entities inside a tag
        {"a&gt;\nb", "a> b"},                         // the ">" of an entity is no tag end
        // text that only looks like markup
        {"if a < b then x > y", "if a  y"},
        {"if a < b then", "if a"},
        {"<!-- note -->text", "text"},
        {"<!-- a > b -->text", " b -->text"},
        {"<script>var x = 1;</script>", "var x = 1;"},
        {"<style>p {}</style>Body", "p {}Body"},
        {"<verylongtagname>x", "x"},
        {"<aaaaaaaaa<br>b", "\nb"},
        // the look-aheads count characters, however many bytes of UTF-8 each takes
        {"<\u00E9\u00E9\u00E9\u00E9<br>b", "b"},
        {"<\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9<br>b", "\nb"},
        {"&\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9  \u00E9; x",
         "&\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9  \u00E9; x"},
        {"&\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
         "\U0001F600\U0001F600\U0001F600  ; x",
         "&\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
         "\U0001F600\U0001F600\U0001F600 ; x"},
    };
    for (const StripCase& c : cases) {
        // stripHtml changes its argument, so the row's view is copied into a string of its own.
        std::string text(c.html);
        stripHtml(text);
        EXPECT_EQ(text, c.text) << "from '" << c.html << "'";
    }
}

TEST(stripHtml, ATagLeftOpenForMegabytesDropsTheRestAndEnds) {
    // No ">" follows, so the tag swallows all 6,000,000 letters; the blank before "<a" goes as
    // well, because blanks at the end are dropped.
    std::string text = "before <a ";
    text.append(6'000'000, 'x');
    stripHtml(text);
    EXPECT_EQ(text, "before");

    // Here the ">" comes after 6,000,003 characters. A search that gave up earlier would leave
    // letters of the tag in the result.
    text = "<a ";
    text.append(6'000'000, 'x');
    text += ">after";
    stripHtml(text);
    EXPECT_EQ(text, "after");
}

} // namespace
