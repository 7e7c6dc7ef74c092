// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/Extraction.h"

#include "formats/HtmlText.h"
#include "system/AsciiCase.h"

#include <algorithm>

#include "formats/PackageText.h"
#include "formats/RtfReader.h"
#include "system/Encoding.h"
#include "system/StringSearch.h"
#include "system/TextFile.h"

namespace {

// The statistics pass stops eleven characters before the end, so every text but a web page's
// carries ten blanks behind its last line break.
constexpr std::string_view BlankTail = "          ";

std::string foldedExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return {};
    }
    return asciiLowered(path.substr(dot));
}

} // namespace

DocumentKind kindOfPath(std::string_view path) {
    const std::string ext = foldedExtension(path);
    if (ext == ".rtf") {
        return DocumentKind::RichText;
    }
    if (ext == ".htm" || ext == ".html") {
        return DocumentKind::WebPage;
    }
    if (ext == ".docx") {
        return DocumentKind::WordDocument;
    }
    if (ext == ".odt") {
        return DocumentKind::OpenDocumentText;
    }
    return DocumentKind::PlainText;
}

std::optional<std::string> extractDocumentText(const std::string& path) {
    if (!platform::pathExists(path)) {
        return std::nullopt;
    }
    const DocumentKind kind = kindOfPath(path);
    std::string text;
    if (kind == DocumentKind::RichText) {
        text = platform::readRtfFile(path);
    } else if (kind == DocumentKind::WordDocument || kind == DocumentKind::OpenDocumentText) {
        // Already one CR LF line per paragraph, in the program's 8-bit text.
        text = platform::readPackageText(path, kind == DocumentKind::WordDocument
                                                   ? platform::PackageKind::WordDocument
                                                   : platform::PackageKind::OpenDocumentText);
        if (text.empty()) {
            return text;
        }
    } else {
        // The lines of the document joined with CR LF, built without a string per line: a
        // long document is held as few times as possible. There is room for the blank tail and
        // for the line end it gets in the working copy, so neither moves the text.
        text = platform::normalizeLineEnds(
            platform::decodeDocumentBytes(platform::readFileBytes(path, BlankTail.size() + 2)));
        if (text.empty()) { // no lines at all: an empty file, or a NUL first
            return text;
        }
    }
    text += BlankTail;
    if (kind == DocumentKind::WebPage) {
        cutToBody(text);
        stripHtml(text);
    }
    return text;
}
