// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// From a document file to the plain text that is measured.

// Above this many characters of extracted text a document is "too large": it gets its figures
// but no word lists.
inline constexpr std::size_t MaxDocumentChars = 2'000'000;

enum class DocumentKind { PlainText, RichText, WebPage, WordDocument, OpenDocumentText };
DocumentKind kindOfPath(std::string_view path); // by the extension behind the last "/"

// The document's text (Windows-1252, every line followed by CR LF, a web page cut to its body
// and stripped of its markup); an empty text when the document holds no lines; nothing when
// there is nothing at the path. A path that cannot be read raises platform::FileError.
std::optional<std::string> extractDocumentText(const std::string& path);
