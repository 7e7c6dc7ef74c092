// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <cstddef>
#include <string_view>

// The blocks of a Markdown text (UTF-8) as CommonMark with GitHub's tables reads it: headings,
// paragraphs, list items and table cells; a block quote's paragraphs are paragraphs. A soft or
// hard line break is a blank and emphasis marks vanish. The text of a link counts, its address
// does not; an image gives nothing. Code blocks, inline HTML (comments above all) and YAML
// front matter (a "---" line at the very top, up to the next "---" or "..." line) are not
// prose and give nothing; an HTML block gives the blocks a web page would.
//
// The parser's time and memory grow with how deep block quotes and lists nest, which no writer
// takes past a handful of levels: a text with a line that opens more than MaxMarkdownNesting
// of them is read as plain text (PlainTextBlocks.h) instead.
DocumentBlocks markdownBlocks(std::string_view text);

inline constexpr std::size_t MaxMarkdownNesting = 32;
