// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <optional>
#include <string_view>

// The blocks of a web page (UTF-8) as a browser lays them out: block elements (p, div, h1 to
// h6, li, td, th, blockquote, section, tr and the like) are blocks, br is a blank, white space
// collapses, script, style, head, template, noscript and comments give no text, and every
// entity is decoded. The text of a pre element follows the rules of plain text, line by line.
//
// The parser's time grows with the square of how deep elements nest, so a page whose tags
// would nest deeper than MaxHtmlBlockDepth (estimated from its tags before parsing) gives
// nothing here, and its reader falls back on the lines of its classic text.
std::optional<DocumentBlocks> htmlBlocks(std::string_view page);

inline constexpr int MaxHtmlBlockDepth = 1'000;
