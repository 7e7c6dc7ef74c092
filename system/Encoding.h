// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// U+FFFD, which stands for a broken sequence or a code unit that is no character.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes a document's bytes by the encoding rule and returns its text as UTF-8:
// a UTF-8 byte-order mark is dropped and the rest decoded as UTF-8; a UTF-16 LE or BE
// byte-order mark means UTF-16; bytes that are valid UTF-8 and hold at least one byte of
// 128 or more are UTF-8; anything else is Windows-1252. The result is always valid UTF-8:
// an invalid sequence, a lone surrogate or an odd final byte of UTF-16 becomes U+FFFD.
std::string decodeDocumentBytes(std::string_view bytes);
// The same, reusing the buffer when the bytes are UTF-8 already (nothing to convert).
std::string decodeDocumentBytes(std::string&& bytes);

// Where the first NUL character of a document's bytes stands, as decodeDocumentBytes reads
// them: its offset in the bytes (a UTF-16 NUL is two zero bytes at an even offset after the
// byte-order mark); nothing when there is none. The text ends there.
std::optional<std::size_t> firstNulOffset(std::string_view bytes);

std::string cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 lacks, and each broken UTF-8 sequence, become the byte missing.
std::string utf8ToCp1252(std::string_view text, char missing = '?');
// The same in the text's own buffer, which a conversion to one byte per character never
// outgrows; text with no byte of 128 or more is given back untouched after one quick look.
std::string utf8ToCp1252(std::string&& text, char missing);

bool isValidUtf8(std::string_view bytes);
// No byte of 128 or more: eight bytes at a time, for a look over a whole document.
bool isAscii(std::string_view bytes);
// The length of the well-formed UTF-8 sequence at the front of bytes; 0 when there is none
// (bytes empty, or the sequence ill-formed).
std::size_t utf8SequenceLength(std::string_view bytes);

// The code point of the UTF-8 sequence at bytes[i], advancing i past it; an ill-formed
// sequence gives nullopt and advances past its longest valid start (at least one byte), so
// each broken sequence counts once.
std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& i);
// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void appendUtf8(std::string& out, char32_t codePoint);

// One Windows-1252 byte as a Unicode code point. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so
// every byte survives a round trip.
char16_t cp1252ToUnicode(unsigned char byte);

// One code point as its Windows-1252 byte, or "?" when the code page lacks it.
char unicodeToCp1252(char32_t codePoint);

} // namespace platform
