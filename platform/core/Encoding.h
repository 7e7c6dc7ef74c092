#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes a document's bytes by the encoding rule and returns Windows-1252 text:
// a UTF-8 byte-order mark is dropped and the rest decoded as UTF-8; a UTF-16 LE or BE
// byte-order mark means UTF-16; bytes that are valid UTF-8 and hold at least one byte of
// 128 or more are UTF-8; anything else is Windows-1252 as it stands. Characters that
// Windows-1252 lacks, and invalid sequences, become "?".
std::string DecodeDocumentBytes(std::string_view bytes);

std::string Cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 lacks, and invalid UTF-8, become "?".
std::string Utf8ToCp1252(std::string_view text);

bool IsValidUtf8(std::string_view bytes);

} // namespace platform
