#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The classic view of a text: the counting rules (statistics, word lists, occurrences) were
// made for 8-bit text and see each character as one byte. An ASCII character is itself, a
// character Windows-1252 holds is that byte, and any other is ClassicStandIn.

// Every rule treats each byte from 128 to 255 alike: the statistics pass counts it as a
// character that is no blank, no vowel, no digit and no sentence mark, the word lists take it
// for neither a letter of a word nor a mark that may end one, and the occurrences search
// compares it as it stands and takes it for no word character either. So any of them counts
// as "one character that is neither letter nor punctuation"; 0x81 is one that Windows-1252
// leaves undefined, so that it never reads as a real character of that code page wherever the
// classic text is shown or kept. A "?" would end a sentence and cut a word.
inline constexpr char ClassicStandIn = '\x81';

// The classic view of UTF-8 text, made in the text's own buffer: text that is all ASCII is
// given back as it is after one quick look. Each broken UTF-8 sequence is one stand-in.
std::string classicText(std::string&& utf8);

// Above this many characters of a document's text a document is "too large": it gets its
// figures but no word lists.
inline constexpr std::size_t MaxDocumentChars = 2'000'000;

// The classic view of the document's text (readDocumentText), and every text but a web page's
// followed by the ten blanks the statistics pass needs behind the last line break; an empty
// text when the document holds no lines; nothing when there is nothing at the path. A path
// that cannot be read raises platform::FileError.
std::optional<std::string> extractDocumentText(const std::string& path);
