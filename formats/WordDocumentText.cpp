// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/WordDocumentText.h"

namespace platform {

namespace {

bool isWordNamespace(std::string_view uri) {
    return uri == "http://schemas.openxmlformats.org/wordprocessingml/2006/main" ||
           uri == "http://purl.oclc.org/ooxml/wordprocessingml/main";
}

constexpr std::string_view MarkupCompatibilityNamespace =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";

} // namespace

WordDocumentText::WordDocumentText(std::uint64_t maxTextBytes) : lines_(maxTextBytes) {}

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
    return Tag::Other;
}

void WordDocumentText::startElement(std::string_view uri, std::string_view local, const char**) {
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return;
    }
    if (open_.empty() && !(isWordNamespace(uri) && local == "document")) {
        throw WrongDocumentKind("its main part is not a word-processing document");
    }
    Tag tag = classify(uri, local);
    const bool inRun = !open_.empty() && open_.back() == Tag::Run;
    if (tag == Tag::Branch) {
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
    }
}

void WordDocumentText::characters(std::string_view text) {
    if (skipDepth_ == 0 && !open_.empty() && open_.back() == Tag::Text) {
        lines_.append(text);
    }
}

} // namespace platform
