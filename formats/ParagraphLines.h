// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Collects the body text of a word-processing document as lines, one per paragraph, and gives
// it back as UTF-8 text with LF after every line.
//
// Paragraphs can nest: a text box anchored inside a paragraph holds paragraphs of its own.
// Each paragraph's text is its own line and the text box's lines stand where it is anchored:
// a nested paragraph first ends the line of the text its outer paragraph has gathered so far,
// and what the outer paragraph holds after the text box makes one more line. An outer
// paragraph left with nothing after its text box adds no empty line, so a paragraph that only
// anchors a text box gives the text box's lines alone. Text is never counted twice.
class ParagraphLines {
public:
    // The text may not grow beyond maxTextBytes characters; past it append raises
    // std::runtime_error rather than filling the memory.
    explicit ParagraphLines(std::uint64_t maxTextBytes);

    // From now on every paragraph is also a block of the collector (which must outlive this),
    // a line break inside it a blank.
    void collectBlocks(BlockCollector& blocks) { blocks_ = &blocks; }
    // Of the innermost open paragraph, when blocks are collected.
    void setBlockKind(BlockKind kind) {
        if (blocks_ != nullptr && !open_.empty()) {
            blocks_->setKind(kind);
        }
    }

    void beginParagraph();
    void endParagraph();
    void breakLine();
    // UTF-8 text.
    void append(std::string_view text);
    void appendRepeated(char c, std::uint64_t count);

    // Also ends a line left open by text outside any paragraph.
    std::string finish();

private:
    void reserveFor(std::uint64_t extra) const;
    void endLine();

    struct Paragraph {
        bool holdsNested = false;
    };
    std::uint64_t maxTextBytes_;
    std::vector<Paragraph> open_;
    std::string line_;            // UTF-8
    std::string text_;            // UTF-8 lines, each ended by LF
    std::uint64_t textChars_ = 0; // the characters of text_
    BlockCollector* blocks_ = nullptr;
};

} // namespace platform
