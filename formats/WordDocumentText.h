// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/ParagraphLines.h"
#include "formats/XmlStreamParser.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The body text of a Word document's main part (word/document.xml), one line per paragraph.
// Counted: the text of w:t, w:tab and w:ptab as a tab, w:noBreakHyphen as "-"; w:br and w:cr
// end a line, w:softHyphen gives nothing. Not counted: deleted and moved-away text of tracked
// changes (w:del, w:moveFrom), field codes (w:instrText), and whatever lives in other parts
// (headers, footers, notes, comments). Table cells and text boxes are paragraphs like any
// other; see ParagraphLines for the nesting.
//
// Of an mc:AlternateContent only the first branch in document order is read (the first
// mc:Choice, or the mc:Fallback when there is no choice): the branches carry the same text box
// twice, once for newer and once for older readers, and whatever the branch holds is text to us.
class WordDocumentText : public XmlContentHandler {
public:
    explicit WordDocumentText(std::uint64_t maxTextBytes);

    void startElement(std::string_view uri, std::string_view local,
                      const char** attributes) override;
    void endElement() override;
    void characters(std::string_view text) override;

    std::string finish() { return lines_.finish(); }
    // Every paragraph also becomes a block of the collector: a heading by its style (Title,
    // Heading N, as Word names them) or outline level, a list item by its numbering, a table
    // cell inside a table; a line break in it is a blank.
    void collectBlocks(BlockCollector& blocks) { lines_.collectBlocks(blocks); }

private:
    enum class Tag {
        Other,
        Paragraph,
        Run,
        Text,
        Tab,
        Break,
        NoBreakHyphen,
        Skipped,
        AlternateContent,
        Branch,
        ParagraphStyle,
        OutlineLevel,
        Numbering,
        NumberingId,
        TableCell,
    };
    void markParagraph(Tag tag, const char** attributes);
    static Tag classify(std::string_view uri, std::string_view local);

    ParagraphLines lines_;
    std::vector<Tag> open_;
    std::vector<bool> branchTaken_; // one per open mc:AlternateContent
    std::uint64_t skipDepth_ = 0;   // elements open inside a part that does not count
    std::uint64_t cellDepth_ = 0;   // table cells open
};

} // namespace platform
