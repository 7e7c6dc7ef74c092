// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/HtmlBlocks.h"

#include "formats/PlainTextBlocks.h"
#include "system/AsciiCase.h"
#include "system/Encoding.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A text node as the parser gives it. A numeric reference far beyond Unicode can come out of
// the parser as bytes that are no UTF-8; each such sequence becomes U+FFFD, as in every other
// reader.
std::string nodeText(const GumboNode* node) {
    const std::string_view text = node->v.text.text;
    if (platform::isValidUtf8(text)) {
        return std::string(text);
    }
    std::string valid;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (platform::nextUtf8(text, i)) {
            valid.append(text.substr(start, i - start));
        } else {
            valid += "\xEF\xBF\xBD";
        }
    }
    return valid;
}

struct OutputDeleter {
    void operator()(GumboOutput* output) const {
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
};

bool givesNoText(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TITLE:
        return true;
    default:
        return false;
    }
}

struct BlockElement {
    bool block = false;
    // Nothing: the kind of the block it stands in.
    std::optional<BlockKind> kind;
};

BlockElement blockOf(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
        return {true, BlockKind::Heading};
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
        return {true, BlockKind::ListItem};
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
        return {true, BlockKind::TableCell};
    case GUMBO_TAG_HTML:
    case GUMBO_TAG_BODY:
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_MENU:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_FIELDSET:
    case GUMBO_TAG_LEGEND:
    case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_SUMMARY:
    case GUMBO_TAG_CENTER:
        return {true, std::nullopt};
    default:
        return {};
    }
}

// A pre element's text, gathered from its descendants before its lines are split.
void appendPreText(const GumboNode* pre, std::string& text) {
    std::vector<const GumboNode*> stack{pre};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
            node->type == GUMBO_NODE_CDATA) {
            text += nodeText(node);
        } else if (node->type == GUMBO_NODE_ELEMENT) {
            if (node->v.element.tag == GUMBO_TAG_BR) {
                text += '\n';
            } else if (!givesNoText(node->v.element.tag)) {
                const GumboVector& children = node->v.element.children;
                for (unsigned i = children.length; i > 0; --i) {
                    stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
                }
            }
        }
    }
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Elements that never hold one another open: empty ones, and ones that the next of their kind
// closes (a page may leave thousands of "<p>" unclosed without nesting them).
bool nestsNothing(std::string_view name) {
    static constexpr std::string_view Names[] = {
        "area",  "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",  "source",
        "track", "wbr",  "p",  "li",  "dt",    "dd", "tr",  "td",    "th",   "option"};
    for (const std::string_view n : Names) {
        if (name.size() == n.size() && asciiLowered(name) == n) {
            return true;
        }
    }
    return false;
}

// An upper bound of how deep the page's elements nest, counted from its tags alone: one deeper
// for every start tag, one less for every end tag, comments skipped. Stops counting once past
// the limit.
int estimatedDepth(std::string_view page) {
    int depth = 0;
    int deepest = 0;
    std::size_t i = 0;
    while (deepest <= MaxHtmlBlockDepth) {
        i = page.find('<', i);
        if (i == std::string_view::npos || i + 1 >= page.size()) {
            break;
        }
        ++i;
        if (page.substr(i).starts_with("!--")) {
            i = page.find("-->", i);
            continue;
        }
        const bool closing = page[i] == '/';
        std::size_t nameStart = closing ? i + 1 : i;
        if (nameStart >= page.size() || !isAsciiLetter(page[nameStart])) {
            continue;
        }
        std::size_t nameEnd = nameStart;
        while (nameEnd < page.size() &&
               (isAsciiLetter(page[nameEnd]) || (page[nameEnd] >= '0' && page[nameEnd] <= '9'))) {
            ++nameEnd;
        }
        const std::size_t close = page.find('>', nameEnd);
        if (close == std::string_view::npos) {
            break;
        }
        if (!nestsNothing(page.substr(nameStart, nameEnd - nameStart))) {
            if (closing) {
                depth = std::max(0, depth - 1);
            } else if (page[close - 1] != '/') {
                deepest = std::max(deepest, ++depth);
            }
        }
        i = close + 1;
    }
    return deepest;
}

} // namespace

std::optional<DocumentBlocks> htmlBlocks(std::string_view page) {
    if (estimatedDepth(page) > MaxHtmlBlockDepth) {
        return std::nullopt;
    }
    const std::unique_ptr<GumboOutput, OutputDeleter> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()));
    if (!output) {
        return DocumentBlocks{};
    }
    BlockCollector blocks;
    // Each open element with the index of its next child; a block element's end is met when
    // its frame is taken off.
    struct Frame {
        const GumboNode* node;
        unsigned next;
        bool block;
    };
    std::vector<Frame> stack{{output->document, 0, false}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const GumboVector& children = frame.node->type == GUMBO_NODE_DOCUMENT
                                          ? frame.node->v.document.children
                                          : frame.node->v.element.children;
        if (frame.next == children.length) {
            if (frame.block) {
                blocks.end();
            }
            stack.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children.data[frame.next++]);
        switch (child->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            blocks.append(nodeText(child));
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboTag tag = child->v.element.tag;
            if (givesNoText(tag) || child->type == GUMBO_NODE_TEMPLATE) {
                break;
            }
            if (tag == GUMBO_TAG_BR) {
                blocks.append(" ");
                break;
            }
            if (tag == GUMBO_TAG_PRE) {
                std::string text;
                appendPreText(child, text);
                for (DocumentBlock& block : plainTextBlocks(text)) {
                    blocks.begin(block.kind);
                    blocks.append(block.text);
                    blocks.end();
                }
                break;
            }
            const BlockElement element = blockOf(tag);
            if (element.block) {
                blocks.begin(element.kind);
            }
            stack.push_back({child, 0, element.block});
            break;
        }
        default:
            break; // comments and the document type
        }
    }
    return blocks.finish();
}
