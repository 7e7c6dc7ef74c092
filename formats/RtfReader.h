// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Converts rich text to its visible plain text in Windows-1252: paragraph ends (\par, \row,
// \line) become CR LF, \tab and \cell a tab, \'hh its byte, \uN (with \ucN fallback skipping)
// the Windows-1252 character or "?", typographic symbols their code-page bytes; skipped
// destinations (\*, font and colour tables, stylesheet, info, pictures, ...) give nothing.
// Input that does not start with "{\rtf" is taken in as a plain document: decoded by the
// encoding rule (DecodeDocumentBytes) and returned with CR LF after every line.
// Never recurses per group, so malformed or deeply nested input cannot exhaust the stack; groups
// nested more than 10,000 deep share the state of the deepest one kept, so memory stays bounded.
std::string rtfToText(std::string_view rtf);

// Reads the file and converts it; raises FileError naming the file when it cannot be read.
std::string readRtfFile(const std::string& path);

} // namespace platform
