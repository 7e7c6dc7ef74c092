// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DocumentText.h"

#include "formats/HtmlText.h"
#include "formats/PackageText.h"
#include "formats/RtfReader.h"
#include "system/AsciiCase.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

namespace {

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

std::optional<std::string> readDocumentText(const std::string& path, std::size_t spareBytes) {
    if (!platform::pathExists(path)) {
        return std::nullopt;
    }
    switch (kindOfPath(path)) {
    case DocumentKind::RichText:
        return platform::readRtfFile(path);
    case DocumentKind::WordDocument:
        return platform::readPackageText(path, platform::PackageKind::WordDocument);
    case DocumentKind::OpenDocumentText:
        return platform::readPackageText(path, platform::PackageKind::OpenDocumentText);
    case DocumentKind::WebPage: {
        std::string text = platform::normalizeLineEnds(
            platform::decodeDocumentBytes(platform::readFileBytes(path)));
        cutToBody(text);
        stripHtml(text);
        return text;
    }
    case DocumentKind::PlainText:
        break;
    }
    // The lines of the document joined with CR LF, built without a string per line: a long
    // document is held as few times as possible, and the caller's spare bytes are reserved
    // at once.
    return platform::normalizeLineEnds(
        platform::decodeDocumentBytes(platform::readFileBytes(path, spareBytes)));
}
