// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/MarkdownBlocks.h"
#include "formats/DocumentBlocks.h"
#include "formats/DocumentText.h"

#include "BlockValues.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct MarkdownCase {
    const char* name;
    const char* text;
    DocumentBlocks blocks;
};

TEST(MarkdownBlocks, GivesTheProseBlocksAndLeavesOutWhatIsNoProse) {
    const MarkdownCase cases[] = {
        {"headings, soft and hard breaks",
         "Lentil Soup\n===========\n\n## Cooking *it*\n\nSoak the lentils\nfor an hour.  \nThen "
         "boil them.\n",
         {H("Lentil Soup"), H("Cooking it"), P("Soak the lentils for an hour. Then boil them.")}},
        {"emphasis, links, images, inline code and entities",
         "A **bold** and _quiet_ [link](https://example.org/a \"title\") to ~~nothing~~ "
         "![a picture](pic.png) with `code` &amp; &#8220;quotes&#x201D; &unknown;\n",
         {P("A bold and quiet link to nothing with code & \u201Cquotes\u201D &unknown;")}},
        {"lists tight and loose, nested, with task boxes",
         "- one\n- two\n  - inner\n\n1. first\n\n   more of first\n2) other\n- [x] done\n",
         {L("one"), L("two"), L("inner"), L("first"), L("more of first"), L("other"), L("done")}},
        {"block quotes",
         "> Quoted\n> on two lines.\n>\n> > Nested.\n",
         {P("Quoted on two lines."), P("Nested.")}},
        {"tables",
         "| Name | Amount |\n|------|-------:|\n| salt | a pinch |\n",
         {C("Name"), C("Amount"), C("salt"), C("a pinch")}},
        {"code blocks",
         "Before.\n\n```sh\nmake all\n```\n\n    indented code\n\nAfter.\n",
         {P("Before."), P("After.")}},
        {"comments and inline HTML",
         "Text <!-- a note to myself --> goes <span class=\"x\">on</span>.\n\n<!--\nA block "
         "comment.\n-->\n\n<div>\n<p>A block of HTML.</p>\n</div>\n",
         {P("Text goes on."), P("A block of HTML.")}},
        {"front matter", "---\ntitle: Soup\ntags: [food]\n---\nBody text.\n", {P("Body text.")}},
        {"a thematic break, not front matter",
         "---\nText after a rule.\n",
         {P("Text after a rule.")}},
        {"front matter only at the very top",
         "Intro.\n\n---\ntitle: x\n---\n",
         {P("Intro."), H("title: x")}},
    };
    for (const MarkdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(markdownBlocks(c.text), c.blocks);
    }
}

TEST(MarkdownBlocks, NestingPastTheLimitIsReadAsPlainText) {
    std::string deep;
    for (std::size_t i = 0; i <= MaxMarkdownNesting; ++i) {
        deep += "> ";
    }
    EXPECT_EQ(markdownBlocks("Fine.\n\n" + deep + "deep\n"),
              (DocumentBlocks{P("Fine."), P(deep + "deep")}));
    // At the limit it is still Markdown.
    deep.resize(deep.size() - 2);
    EXPECT_EQ(markdownBlocks(deep + "deep\n"), (DocumentBlocks{P("deep")}));
}

TEST(MarkdownBlocks, ClassicTextIsOneLinePerBlock) {
    const TempFolder folder;
    const std::string path = folder.file("notes.MD");
    writeRaw(path, "# Notes\n\nOne [paragraph](x.html)\nwrapped.\n\n```\ncode\n```\n");
    const std::optional<DocumentRead> read = readDocument(path, 0, BlockReading::Read);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "Notes\nOne paragraph wrapped.\n");
    EXPECT_EQ(read->blockText, "Notes\nOne paragraph wrapped.");
}

} // namespace
