// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The classic view of a text: the classic counting rules were made for 8-bit text and see each
// character as one byte. An ASCII character is itself, a character Windows-1252 holds is that
// byte, and any other is ClassicStandIn.

// Every classic rule treats each byte from 128 to 255 alike: the statistics pass counts it as a
// character that is no blank, no vowel, no digit and no sentence mark, the word lists take it
// for neither a letter of a word nor a mark that may end one, and the occurrences search takes
// it for no word character either. So any of them counts as "one character that is neither
// letter nor punctuation"; 0x81 is one that Windows-1252 leaves undefined, so that it never
// reads as a real character of that code page. A "?" would end a sentence and cut a word.
inline constexpr char ClassicStandIn = '\x81';

// The classic view of UTF-8 text, made in the text's own buffer: text that is all ASCII is
// given back as it is after one quick look. Each broken UTF-8 sequence is one stand-in.
std::string classicText(std::string&& utf8);

// The classic view of utf8 without a copy when it is all ASCII, as most English documents are:
// utf8 itself then, else storage, which then holds the converted copy.
std::string_view classicView(const std::string& utf8, std::string& storage);
