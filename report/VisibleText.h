// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A path, or a value read from a document, made safe to show in a message. A file name or a
// part of a package may hold anything: a newline would forge a message line of its own, an
// escape sequence would command the terminal. Control characters become escapes ("\n", "\r",
// "\t", otherwise "\xHH"; the C1 controls "\u0080" to "\u009f"), and so does every byte that is
// not part of well-formed UTF-8 ("\xHH"), so that two names that differ only there still look
// different. Everything else, backslashes among it, stays as it is.
std::string visibleText(std::string_view bytes);
