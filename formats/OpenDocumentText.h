// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/ParagraphLines.h"
#include "formats/XmlStreamParser.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The body text of an OpenDocument text's content.xml (office:body/office:text), one line per
// text:p or text:h. Inline elements of the text namespace (spans, links, fields) are
// transparent; text:s gives text:c blanks (1 when absent), text:tab a tab, text:line-break
// ends a line. Not counted: notes, annotations, the deleted text kept in
// text:tracked-changes, the sequence/variable/field declarations, list numbers (text:number)
// and anything outside the text namespace inside a paragraph (a frame's title or description).
// Table cells and text boxes in frames are paragraphs like any other; see ParagraphLines for
// the nesting.
//
// White space in the character data is collapsed as the format prescribes: every run of
// blanks, tabs and line ends is one blank, none at the start or end of a paragraph; the
// blanks and tabs of text:s and text:tab are kept as they are. A text:line-break starts a
// fresh line for that rule too, so no blank hangs at either side of it.
class OpenDocumentText : public XmlContentHandler {
public:
    explicit OpenDocumentText(std::uint64_t maxTextBytes);

    void startElement(std::string_view uri, std::string_view local,
                      const char** attributes) override;
    void endElement() override;
    void characters(std::string_view text) override;

    std::string finish() { return lines_.finish(); }
    // False when content.xml has no office:text: another kind of OpenDocument file.
    bool sawTextBody() const { return sawTextBody_; }
    // Every text:p and text:h also becomes a block of the collector: text:h a heading, a
    // paragraph in a list item a list item, one in a table cell a table cell; a line break in
    // it is a blank.
    void collectBlocks(BlockCollector& blocks) { lines_.collectBlocks(blocks); }

private:
    // A list item's own white space counts as an inline element's does; a table cell's is
    // ignored as any other element's.
    enum class Tag {
        Other,
        TextBody,
        Paragraph,
        TextInline,
        Foreign,
        Skipped,
        ListItem,
        TableCell
    };
    struct Paragraph {
        bool started = false;      // something was put on the line since it began
        bool pendingBlank = false; // white space seen after it, not yet known to be inside
    };

    void putBlankIfPending();

    ParagraphLines lines_;
    std::vector<Tag> open_;
    std::vector<Paragraph> paragraphs_;
    std::uint64_t skipDepth_ = 0;
    std::uint64_t bodyDepth_ = 0; // office:text elements open
    std::uint64_t listDepth_ = 0; // list items open
    std::uint64_t cellDepth_ = 0; // table cells open
    bool sawTextBody_ = false;
};

} // namespace platform
