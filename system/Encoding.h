// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes a document's bytes by the encoding rule and returns Windows-1252 text:
// a UTF-8 byte-order mark is dropped and the rest decoded as UTF-8; a UTF-16 LE or BE
// byte-order mark means UTF-16; bytes that are valid UTF-8 and hold at least one byte of
// 128 or more are UTF-8; anything else is Windows-1252 as it stands. Characters that
// Windows-1252 lacks, and invalid sequences, become "?".
std::string decodeDocumentBytes(std::string_view bytes);
// The same, reusing the buffer when the bytes are Windows-1252 already (nothing to convert).
std::string decodeDocumentBytes(std::string&& bytes);

std::string cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 lacks, and invalid UTF-8, become "?".
std::string utf8ToCp1252(std::string_view text);

bool isValidUtf8(std::string_view bytes);
// The length of the well-formed UTF-8 sequence at the front of bytes; 0 when there is none
// (bytes empty, or the sequence ill-formed).
std::size_t utf8SequenceLength(std::string_view bytes);

// One Windows-1252 byte as a Unicode code point. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so
// every byte survives a round trip.
char16_t cp1252ToUnicode(unsigned char byte);

// One code point as its Windows-1252 byte, or "?" when the code page lacks it.
char unicodeToCp1252(char32_t codePoint);

} // namespace platform
