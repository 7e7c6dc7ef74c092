// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A path, or a value read from a document, made safe to show in a message or as one row of a
// list. A file name or a part of a package may hold anything: a newline would forge a message
// line of its own or split a row, an escape sequence would command the terminal, and a
// bidirectional override would show the rest of the line backwards. Control characters become
// escapes ("\n", "\r", "\t", otherwise "\xHH"; the C1 controls "\u0080" to "\u009f"; the line
// and paragraph separators "\u2028" and "\u2029"; the bidirectional marks, embeddings,
// overrides and isolates "\u200e", "\u200f", "\u061c", "\u202a" to "\u202e" and "\u2066" to
// "\u2069"), and so does every byte that is not part of well-formed UTF-8 ("\xHH"), so that two
// names that differ only there still look different. The escapes are plain ASCII, which every
// font can show. Everything else, backslashes among it, stays as it is.
std::string visibleText(std::string_view bytes);

// A line of a document's text shown in a terminal, the same way, except that a tab stays a
// tab: it is part of the line's layout and commands nothing.
std::string visibleLine(std::string_view line);
