// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DocumentBlocks.h"

#include "formats/PlainTextBlocks.h"

#include <array>

namespace {

constexpr bool slowIsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Filled at compile time with one entry for each byte value, so append makes one lookup per byte
// instead of up to six comparisons.
constexpr std::array<bool, 256> AsciiSpaces = [] {
    std::array<bool, 256> spaces{};
    for (int c = 0; c < 256; ++c) {
        spaces[static_cast<std::size_t>(c)] = slowIsAsciiSpace(static_cast<char>(c));
    }
    return spaces;
}();

bool isAsciiSpace(char c) {
    // A plain char may be signed; without the cast a byte of 0x80 or more could become a negative
    // index.
    return AsciiSpaces[static_cast<unsigned char>(c)];
}

} // namespace

std::string blockText(const DocumentBlocks& blocks) {
    std::size_t size = 0;
    for (const DocumentBlock& block : blocks) {
        size += block.text.size() + 1;
    }
    std::string text;
    text.reserve(size);
    for (const DocumentBlock& block : blocks) {
        // An empty text marks the first block only because no block is empty; an empty one in
        // front would lose its line.
        if (!text.empty()) {
            text += '\n';
        }
        text += block.text;
    }
    return text;
}

std::string blockLines(const DocumentBlocks& blocks) {
    std::string text;
    for (const DocumentBlock& block : blocks) {
        text += block.text;
        text += '\n';
    }
    return text;
}

// Blank lines give no block, since a cut with nothing gathered adds none: "a\n\nb" gives two
// blocks. A CR before the LF goes as white space at the end of the line.
DocumentBlocks lineBlocks(std::string_view text) {
    BlockCollector blocks;
    for (const char c : text) {
        if (c == '\n') {
            blocks.cut(BlockKind::Paragraph);
        } else {
            blocks.append(std::string_view(&c, 1));
        }
    }
    return blocks.finish();
}

BlockCollector::BlockCollector(std::size_t expectedBytes) {
    joined_.reserve(expectedBytes);
}

void BlockCollector::begin(std::optional<BlockKind> kind) {
    BlockKind inherited = BlockKind::Paragraph;
    if (!open_.empty()) {
        Open& outer = open_.back();
        flush(outer, outer.kind);
        // Copied before the push_back below, which may move the elements of open_ and leave outer
        // dangling.
        inherited = outer.kind;
    }
    open_.push_back({kind.value_or(inherited), false});
}

void BlockCollector::setKind(BlockKind kind) {
    if (open_.empty()) {
        begin();
    }
    open_.back().kind = kind;
}

void BlockCollector::append(std::string_view utf8) {
    if (open_.empty()) {
        begin();
    }
    Open& open = open_.back();
    // Whole runs of text at a time: most of a document is words parted by single blanks, which
    // stay as they are, so a run reaches over them and ends only where white space would change.
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        if (isAsciiSpace(utf8[i])) {
            // A blank is only noted here, and only once the block has text, so leading white space
            // vanishes. It is written when more text comes, even in a later call: "a " and then "
            // b" give "a b".
            open.pendingBlank = joined_.size() > current_;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < size) {
            if (!isAsciiSpace(utf8[end])) {
                ++end;
            } else if (utf8[end] == ' ' && end + 1 < size && !isAsciiSpace(utf8[end + 1])) {
                // Steps over the blank and the character after it. In "a b  c" the first run is "a
                // b": end goes from 1 to 3, where a second blank follows and stops it.
                end += 2;
            } else {
                break;
            }
        }
        if (open.pendingBlank) {
            joined_ += ' ';
            open.pendingBlank = false;
        }
        joined_.append(utf8, i, end - i);
        i = end;
    }
}

void BlockCollector::end() {
    if (open_.empty()) {
        return;
    }
    flush(open_.back(), open_.back().kind);
    open_.pop_back();
}

void BlockCollector::cut(BlockKind kind) {
    if (!open_.empty()) {
        flush(open_.back(), kind);
    }
}

DocumentBlocks BlockCollector::finish() {
    while (!open_.empty()) {
        end();
    }
    DocumentBlocks blocks;
    blocks.reserve(done_.size());
    for (const Done& block : done_) {
        // start and length leave out the line end that flush puts after each block.
        blocks.push_back({block.kind, joined_.substr(block.start, block.length)});
    }
    return blocks;
}

std::string BlockCollector::finishText() {
    while (!open_.empty()) {
        end();
    }
    if (!joined_.empty()) {
        joined_.pop_back(); // the last block's line end
    }
    // done_ and current_ still describe the text moved out here, so the collector is not to be
    // used after this.
    return std::move(joined_);
}

// Turns the text since current_ into a block, if there is any. The blank still pending is dropped,
// which keeps blanks off the block's end.
void BlockCollector::flush(Open& open, BlockKind kind) {
    if (joined_.size() > current_) {
        // A paragraph numbered by hand ("1. Definitions.", "(a) ...") reads in every format as
        // plain text reads it: a list item whose label is no word and ends no sentence.
        if (const std::optional<std::size_t> start =
                listItemStart(std::string_view(joined_).substr(current_))) {
            // The start found counts from current_, so it is also the length of the label to
            // remove. A heading or table cell loses its label too but keeps its kind.
            joined_.erase(current_, *start);
            kind = kind == BlockKind::Paragraph ? BlockKind::ListItem : kind;
        }
        // Positions instead of views, because joined_ may move as it grows. "ab" and then "cde"
        // are kept as start 0, length 2 and start 3, length 3, and current_ becomes 7.
        done_.push_back({kind, current_, joined_.size() - current_});
        joined_ += '\n';
        current_ = joined_.size();
    }
    open.pendingBlank = false;
}
