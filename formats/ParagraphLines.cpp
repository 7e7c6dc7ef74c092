// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ParagraphLines.h"

#include "system/Encoding.h"
#include "system/TextFile.h"

#include <stdexcept>

namespace platform {

ParagraphLines::ParagraphLines(std::uint64_t maxTextBytes) : maxTextBytes_(maxTextBytes) {}

void ParagraphLines::beginParagraph() {
    if (!open_.empty()) {
        if (!line_.empty()) {
            endLine();
        }
        open_.back().holdsNested = true;
    }
    open_.push_back({});
}

void ParagraphLines::endParagraph() {
    if (open_.empty()) {
        return;
    }
    const Paragraph ended = open_.back();
    open_.pop_back();
    if (!ended.holdsNested || !line_.empty()) {
        endLine();
    }
}

void ParagraphLines::breakLine() {
    endLine();
}

void ParagraphLines::append(std::string_view text) {
    reserveFor(text.size());
    line_ += text;
}

void ParagraphLines::appendRepeated(char c, std::uint64_t count) {
    reserveFor(count);
    line_.append(static_cast<std::size_t>(count), c);
}

std::string ParagraphLines::finish() {
    if (!line_.empty()) {
        endLine();
    }
    // A line break character inside a text run (a literal CR or LF) still cuts the line, as in
    // any plain document; the text cannot hold a NUL, which XML does not allow.
    return normalizeLineEnds(std::move(text_));
}

// UTF-8 never has fewer bytes than its Windows-1252 form, so counting the UTF-8 bytes of the
// open line bounds the final size.
void ParagraphLines::reserveFor(std::uint64_t extra) const {
    const std::uint64_t now = text_.size() + line_.size();
    if (extra > maxTextBytes_ || now > maxTextBytes_ - extra) {
        throw std::runtime_error("the text is longer than a document may be (" +
                                 std::to_string(maxTextBytes_ / (1024 * 1024)) + " MiB)");
    }
}

void ParagraphLines::endLine() {
    reserveFor(2);
    text_ += utf8ToCp1252(line_);
    text_ += "\r\n";
    line_.clear();
}

} // namespace platform
