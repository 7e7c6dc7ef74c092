// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/OpenDocumentText.h"

#include <charconv>
#include <cstring>

namespace platform {

namespace {

constexpr std::string_view OfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view TableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";

bool isSkippedText(std::string_view local) {
    return local == "note" || local == "tracked-changes" || local == "sequence-decls" ||
           local == "variable-decls" || local == "user-field-decls" ||
           local == "dde-connection-decls" || local == "number";
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::uint64_t blankCount(const char** attributes) {
    const char* value = attributeValue(attributes, TextNamespace, "c");
    if (value == nullptr) {
        return 1;
    }
    std::uint64_t count = 0;
    const char* end = value + std::strlen(value);
    const auto [stop, error] = std::from_chars(value, end, count);
    if (error == std::errc::result_out_of_range) {
        return UINT64_MAX; // refused by the text limit, not cut to some smaller number
    }
    return error == std::errc() && stop == end ? count : 1;
}

} // namespace

OpenDocumentText::OpenDocumentText(std::uint64_t maxTextBytes) : lines_(maxTextBytes) {}

void OpenDocumentText::putBlankIfPending() {
    Paragraph& p = paragraphs_.back();
    if (p.pendingBlank) {
        lines_.append(" ");
        p.pendingBlank = false;
    }
    p.started = true;
}

void OpenDocumentText::startElement(std::string_view uri, std::string_view local,
                                    const char** attributes) {
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return;
    }
    if (open_.empty() && !(uri == OfficeNamespace && local == "document-content")) {
        throw WrongDocumentKind("content.xml is not OpenDocument content");
    }
    Tag tag = Tag::Other;
    if (uri == OfficeNamespace) {
        if (local == "text") {
            tag = Tag::TextBody;
        } else if (local == "annotation") {
            tag = Tag::Skipped;
        }
    } else if (uri == TextNamespace) {
        if (isSkippedText(local)) {
            tag = Tag::Skipped;
        } else if (local == "p" || local == "h") {
            tag = Tag::Paragraph;
        } else if (local == "list-item" || local == "list-header") {
            tag = Tag::ListItem;
        } else {
            tag = Tag::TextInline;
        }
    } else if (uri == TableNamespace && local == "table-cell") {
        tag = Tag::TableCell;
    } else if (!paragraphs_.empty()) {
        tag = Tag::Foreign;
    }
    if (tag == Tag::Skipped) {
        skipDepth_ = 1;
        return;
    }
    open_.push_back(tag);
    if (tag == Tag::ListItem) {
        ++listDepth_;
    } else if (tag == Tag::TableCell) {
        ++cellDepth_;
    }
    if (tag == Tag::TextBody) {
        ++bodyDepth_;
        sawTextBody_ = true;
        return;
    }
    if (bodyDepth_ == 0) {
        return;
    }
    if (tag == Tag::Paragraph) {
        // The outer paragraph's line was cut where this one begins: what follows it starts
        // fresh.
        if (!paragraphs_.empty()) {
            paragraphs_.back() = {};
        }
        paragraphs_.push_back({});
        lines_.beginParagraph();
        if (local == "h") {
            lines_.setBlockKind(BlockKind::Heading);
        } else if (listDepth_ > 0) {
            lines_.setBlockKind(BlockKind::ListItem);
        } else if (cellDepth_ > 0) {
            lines_.setBlockKind(BlockKind::TableCell);
        }
        return;
    }
    if (tag != Tag::TextInline || paragraphs_.empty()) {
        return;
    }
    if (local == "s") {
        putBlankIfPending();
        lines_.appendRepeated(' ', blankCount(attributes));
    } else if (local == "tab") {
        putBlankIfPending();
        lines_.append("\t");
    } else if (local == "line-break") {
        paragraphs_.back() = {};
        lines_.breakLine();
    }
}

void OpenDocumentText::endElement() {
    if (skipDepth_ > 0) {
        --skipDepth_;
        return;
    }
    if (open_.empty()) {
        return;
    }
    const Tag tag = open_.back();
    open_.pop_back();
    if (tag == Tag::ListItem) {
        --listDepth_;
    } else if (tag == Tag::TableCell) {
        --cellDepth_;
    } else if (tag == Tag::TextBody) {
        --bodyDepth_;
    } else if (tag == Tag::Paragraph && bodyDepth_ > 0 && !paragraphs_.empty()) {
        paragraphs_.pop_back();
        lines_.endParagraph();
        if (!paragraphs_.empty()) {
            paragraphs_.back() = {};
        }
    }
}

void OpenDocumentText::characters(std::string_view text) {
    if (skipDepth_ > 0 || bodyDepth_ == 0 || paragraphs_.empty() || open_.empty()) {
        return;
    }
    const Tag parent = open_.back();
    if (parent != Tag::Paragraph && parent != Tag::TextInline && parent != Tag::ListItem) {
        return;
    }
    Paragraph& p = paragraphs_.back();
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            p.pendingBlank = p.started;
            while (i < text.size() && isBlank(text[i])) {
                ++i;
            }
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isBlank(text[end])) {
            ++end;
        }
        putBlankIfPending();
        lines_.append(text.substr(i, end - i));
        i = end;
    }
}

} // namespace platform
