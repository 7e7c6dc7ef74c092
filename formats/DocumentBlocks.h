// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A document's structure as a reader sees it: its paragraphs, headings, list items and table
// cells in order, each with its text. The standard measurement reads these, so that where an
// editor wrapped a line or where a writer put a soft break changes nothing.

enum class BlockKind { Paragraph, Heading, ListItem, TableCell };

struct DocumentBlock {
    BlockKind kind = BlockKind::Paragraph;
    // UTF-8, white space collapsed as a reader sees it: no line break, no blank at either end,
    // never empty.
    std::string text;

    bool operator==(const DocumentBlock&) const = default;
};

using DocumentBlocks = std::vector<DocumentBlock>;

// The blocks' texts joined by "\n": one block a line, the form the standard measurement reads.
std::string blockText(const DocumentBlocks& blocks);

// The blocks' texts each followed by LF: the classic text of a document whose reader finds
// blocks alone.
std::string blockLines(const DocumentBlocks& blocks);

// Every line of the text a paragraph, for a text whose structure cannot be had otherwise.
DocumentBlocks lineBlocks(std::string_view text);

// Gathers blocks from a reader's events. Text outside any open block opens one. A block that
// begins inside another cuts the outer one there: what the outer one held so far is a block of
// its own, and what follows the inner one starts afresh, so text keeps its order and is never
// counted twice. A block left with no text gives nothing.
class BlockCollector {
public:
    // expectedBytes: about how much text the blocks will hold, so that it is set aside at once.
    explicit BlockCollector(std::size_t expectedBytes = 0);

    // Without a kind the block takes the kind of the block it stands in (a paragraph inside a
    // list item is part of the item), or is a paragraph.
    void begin(std::optional<BlockKind> kind = std::nullopt);
    void setKind(BlockKind kind); // of the innermost open block
    // Every run of ASCII white space is one blank.
    void append(std::string_view utf8);
    void end();
    // Ends the innermost block's text so far as a block, the kind given, and keeps it open.
    void cut(BlockKind kind);
    // Ends every open block.
    DocumentBlocks finish();
    // Ends every open block and gives their texts joined by "\n", as blockText(finish()) would,
    // without making the blocks.
    std::string finishText();

private:
    struct Open {
        BlockKind kind = BlockKind::Paragraph;
        bool pendingBlank = false;
    };
    struct Done {
        BlockKind kind = BlockKind::Paragraph;
        std::size_t start = 0;
        std::size_t length = 0;
    };
    void flush(Open& open, BlockKind kind);

    // Only the innermost open block gathers text, so every block's text is written once, in
    // order, into one string: the blocks done, each followed by "\n", then the text gathered
    // since current_.
    std::string joined_;
    std::size_t current_ = 0;
    std::vector<Done> done_;
    std::vector<Open> open_;
};
