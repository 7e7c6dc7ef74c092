// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The blocks of a plain text (UTF-8, any line ends).
//
// A text is taken as not wrapped when more than half of the characters of its non-blank lines
// stand in lines longer than UnwrappedLineChars: every line is then a block. Otherwise it is
// wrapped (hard at some width or by clause): blank lines separate blocks and a line break
// inside a block is a blank. In either form a line that starts with a list marker after its
// indentation ("- ", "* ", "+ ", "• ", "1. ", "1) ", "a) ", "(a) ", "(iv) " and the like)
// starts a list item without the marker; a line of three or more "=" or "-" alone makes the
// line above it a heading and is no text itself; a line starting with one to six "#" and a
// blank is a heading of its own. A box of asterisks around a text is no text: a line of
// asterisks alone is a blank line, and "*" at both ends of a line (each beside a blank) frames
// the line's text.
DocumentBlocks plainTextBlocks(std::string_view text);
// blockText(plainTextBlocks(text)), made without the blocks in between: what the standard
// measurement reads of a plain text.
std::string plainTextBlocksJoined(std::string_view text);

inline constexpr std::size_t UnwrappedLineChars = 100;

// Where the text of a list item starts in the line, when the line starts with a list marker.
std::optional<std::size_t> listItemStart(std::string_view line);
