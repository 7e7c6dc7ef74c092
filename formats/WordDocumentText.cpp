// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/WordDocumentText.h"

#include "system/AsciiCase.h"

namespace platform {

namespace {

// Turns the XML events of a Word document's main part into lines of text and block kinds, both
// kept by lines_. startElement gives each element a Tag and pushes it on open_; endElement, which
// is told no name, learns from the top of that stack what closes, and characters learns there
// whether its text counts. A subtree that does not count is followed by skipDepth_ alone and never
// reaches the stack. Names match under either of two namespace URIs, because the transitional and
// strict forms of Office Open XML differ there.
bool isWordNamespace(std::string_view uri) {
    return uri == "http://schemas.openxmlformats.org/wordprocessingml/2006/main" ||
           uri == "http://purl.oclc.org/ooxml/wordprocessingml/main";
}

constexpr std::string_view MarkupCompatibilityNamespace =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";

// Null when neither namespace has the attribute. The pointer goes into expat's own list, so it
// must not be kept beyond the start-element call.
const char* wordValue(const char** attributes) {
    const char* value = attributeValue(
        attributes, "http://schemas.openxmlformats.org/wordprocessingml/2006/main", "val");
    if (value == nullptr) {
        value =
            attributeValue(attributes, "http://purl.oclc.org/ooxml/wordprocessingml/main", "val");
    }
    return value;
}

} // namespace

WordDocumentText::WordDocumentText(std::uint64_t maxTextBytes) : lines_(maxTextBytes) {}

// Looks at the name alone, so a tab stop is a Tab here too and startElement has to check the
// parent. Unknown elements become Other and are still entered, which is how text inside wrappers
// is reached.
WordDocumentText::Tag WordDocumentText::classify(std::string_view uri, std::string_view local) {
    if (uri == MarkupCompatibilityNamespace) {
        if (local == "AlternateContent") {
            return Tag::AlternateContent;
        }
        return local == "Choice" || local == "Fallback" ? Tag::Branch : Tag::Other;
    }
    if (!isWordNamespace(uri)) {
        return Tag::Other;
    }
    if (local == "p") {
        return Tag::Paragraph;
    }
    if (local == "r") {
        return Tag::Run;
    }
    if (local == "t") {
        return Tag::Text;
    }
    if (local == "tab" || local == "ptab") {
        return Tag::Tab;
    }
    if (local == "br" || local == "cr") {
        return Tag::Break;
    }
    if (local == "noBreakHyphen") {
        return Tag::NoBreakHyphen;
    }
    if (local == "del" || local == "moveFrom") {
        return Tag::Skipped;
    }
    if (local == "pStyle") {
        return Tag::ParagraphStyle;
    }
    if (local == "outlineLvl") {
        return Tag::OutlineLevel;
    }
    if (local == "numPr") {
        return Tag::Numbering;
    }
    if (local == "numId") {
        return Tag::NumberingId;
    }
    return local == "tc" ? Tag::TableCell : Tag::Other;
}

// The kind of the paragraph's block, from its properties.
void WordDocumentText::markParagraph(Tag tag, const char** attributes) {
    const char* value = wordValue(attributes);
    // A missing value becomes an empty view, which matches no style, level or number below.
    const std::string_view v = value != nullptr ? value : "";
    switch (tag) {
    case Tag::ParagraphStyle: {
        const std::string style = asciiLowered(v);
        if (style.starts_with("heading") || style == "title" || style == "subtitle") {
            lines_.setBlockKind(BlockKind::Heading);
        } else if (style.starts_with("listbullet") || style.starts_with("listnumber")) {
            lines_.setBlockKind(BlockKind::ListItem);
        }
        break;
    }
    case Tag::OutlineLevel:
        // Level 9 is body text.
        if (v.size() == 1 && v[0] >= '0' && v[0] <= '8') {
            lines_.setBlockKind(BlockKind::Heading);
        }
        break;
    case Tag::Numbering:
        lines_.setBlockKind(BlockKind::ListItem);
        break;
    case Tag::NumberingId:
        // Numbering 0 takes the numbering away.
        if (v == "0") {
            // The enclosing numPr started first and has already asked for a list item, so that is
            // undone here.
            lines_.setBlockKind(cellDepth_ > 0 ? BlockKind::TableCell : BlockKind::Paragraph);
        }
        break;
    default:
        break;
    }
}

void WordDocumentText::startElement(std::string_view uri, std::string_view local,
                                    const char** attributes) {
    // Comes before any classification, so nothing inside a skipped subtree can touch the other
    // state. For w:del holding w:r holding w:t the counter goes 1, 2, 3 and the three ends bring
    // it back to 0.
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return;
    }
    if (open_.empty() && !(isWordNamespace(uri) && local == "document")) {
        throw WrongDocumentKind("its main part is not a word-processing document");
    }
    Tag tag = classify(uri, local);
    // Must be read before the push below, while the top of the stack is still the parent.
    const bool inRun = !open_.empty() && open_.back() == Tag::Run;
    if (tag == Tag::Branch) {
        // The parent test comes first: only under an open AlternateContent is branchTaken_ sure to
        // have an entry.
        if (open_.empty() || open_.back() != Tag::AlternateContent || branchTaken_.back()) {
            tag = Tag::Skipped;
        } else {
            branchTaken_.back() = true;
        }
    }
    if (tag == Tag::Skipped) {
        skipDepth_ = 1;
        return;
    }
    // Tab stops (w:tabs/w:tab) and the like share names with run content: only a run's own
    // children count.
    switch (tag) {
    case Tag::Paragraph:
        lines_.beginParagraph();
        // Set at the paragraph's start, so that its properties, which follow, can still change the
        // kind.
        if (cellDepth_ > 0) {
            lines_.setBlockKind(BlockKind::TableCell);
        }
        break;
    case Tag::TableCell:
        // A count, not a flag: after a table nested in a cell ends, it drops from 2 to 1 and later
        // paragraphs still belong to the outer cell.
        ++cellDepth_;
        break;
    case Tag::ParagraphStyle:
    case Tag::OutlineLevel:
    case Tag::Numbering:
    case Tag::NumberingId:
        markParagraph(tag, attributes);
        break;
    case Tag::AlternateContent:
        branchTaken_.push_back(false);
        break;
    case Tag::Tab:
        if (inRun) {
            lines_.append("\t");
        }
        break;
    case Tag::Break:
        if (inRun) {
            lines_.breakLine();
        }
        break;
    case Tag::NoBreakHyphen:
        if (inRun) {
            lines_.append("-");
        }
        break;
    default:
        break;
    }
    // Pushed for Other as well, since each end outside a skipped subtree pops one entry.
    open_.push_back(tag);
}

void WordDocumentText::endElement() {
    if (skipDepth_ > 0) {
        --skipDepth_;
        return;
    }
    if (open_.empty()) {
        return;
    }
    const Tag tag = open_.back();
    open_.pop_back();
    if (tag == Tag::Paragraph) {
        lines_.endParagraph();
    } else if (tag == Tag::AlternateContent) {
        branchTaken_.pop_back();
    } else if (tag == Tag::TableCell) {
        --cellDepth_;
    }
}

void WordDocumentText::characters(std::string_view text) {
    // Only text directly in w:t counts, which drops field codes and the white space between
    // elements. Expat may deliver one text in several calls, so each piece is appended.
    if (skipDepth_ == 0 && !open_.empty() && open_.back() == Tag::Text) {
        lines_.append(text);
    }
}

} // namespace platform
