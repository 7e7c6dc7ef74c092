// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ParagraphLines.h"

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
    if (blocks_ != nullptr) {
        blocks_->begin();
    }
}

void ParagraphLines::endParagraph() {
    if (open_.empty()) {
        return;
    }
    const Paragraph ended = open_.back();
    open_.pop_back();
    if (blocks_ != nullptr) {
        blocks_->end();
    }
    if (!ended.holdsNested || !line_.empty()) {
        endLine();
    }
}

void ParagraphLines::breakLine() {
    endLine();
    if (blocks_ != nullptr) {
        blocks_->append(" ");
    }
}

void ParagraphLines::append(std::string_view text) {
    reserveFor(text.size());
    line_ += text;
    if (blocks_ != nullptr) {
        blocks_->append(text);
    }
}

void ParagraphLines::appendRepeated(char c, std::uint64_t count) {
    reserveFor(count);
    line_.append(static_cast<std::size_t>(count), c);
    if (blocks_ != nullptr && count > 0) {
        blocks_->append(std::string_view(&c, 1));
    }
}

std::string ParagraphLines::finish() {
    if (!line_.empty()) {
        endLine();
    }
    // A line break character inside a text run (a literal CR or LF) still cuts the line, as in
    // any plain document; the text cannot hold a NUL, which XML does not allow.
    return lfLineEnds(std::move(text_));
}

// The limit is on characters, as it was when each character took one byte: a character has
// at least one byte of UTF-8, so counting the bytes of the open line bounds its characters.
void ParagraphLines::reserveFor(std::uint64_t extra) const {
    const std::uint64_t now = textChars_ + line_.size();
    if (extra > maxTextBytes_ || now > maxTextBytes_ - extra) {
        throw std::runtime_error("the text is longer than a document may be (" +
                                 std::to_string(maxTextBytes_ / (1024 * 1024)) + " MiB)");
    }
}

void ParagraphLines::endLine() {
    reserveFor(2);
    for (const char c : line_) {
        textChars_ += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0; // not a continuation
    }
    textChars_ += 2; // the line end, CR LF as the limit has always counted it
    text_ += line_;
    text_ += '\n';
    line_.clear();
}

} // namespace platform
