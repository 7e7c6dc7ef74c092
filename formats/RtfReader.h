// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Converts rich text to its visible plain text in UTF-8: paragraph ends (\par, \row, \line)
// become LF, so does a CR written as a character (a CR LF so written is one line end),
// \tab and \cell a tab, \'hh the character of the byte in the document's code
// page, \uN (with \ucN fallback skipping) its character (a surrogate pair one character),
// typographic symbols (\emdash, \ldblquote, \bullet, ...) their characters; skipped
// destinations (\*, font and colour tables, stylesheet, info, pictures, ...) give nothing.
// Input that does not start with "{\rtf" is taken in as a plain document: decoded by the
// encoding rule (DecodeDocumentBytes) and returned with LF after every line.
// Never recurses per group, so malformed or deeply nested input cannot exhaust the stack; groups
// nested more than 10,000 deep share the state of the deepest one kept, so memory stays bounded.
//
// When breaks is given, it gets the offsets in the text of the LF of every \line and of the
// tab of every \cell, for the reader of the document's blocks.
struct RtfBreaks {
    std::vector<std::size_t> softBreaks;
    std::vector<std::size_t> cellEnds;
};
std::string rtfToText(std::string_view rtf, RtfBreaks* breaks = nullptr);

// Reads the file and converts it; raises FileError naming the file when it cannot be read.
std::string readRtfFile(const std::string& path);

} // namespace platform
