// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DocumentText.h"

#include "formats/HtmlBlocks.h"
#include "formats/HtmlText.h"
#include "formats/PackageText.h"
#include "formats/PlainTextBlocks.h"
#include "formats/RtfBlocks.h"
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

std::optional<DocumentContent> readDocumentContent(const std::string& path,
                                                   std::size_t spareBytes) {
    if (!platform::pathExists(path)) {
        return std::nullopt;
    }
    DocumentContent content;
    switch (kindOfPath(path)) {
    case DocumentKind::RichText: {
        const std::string bytes = platform::readFileBytes(path);
        if (!bytes.starts_with("{\\rtf")) {
            break; // taken in as a plain document
        }
        platform::RtfBreaks breaks;
        content.text = platform::rtfToText(bytes, &breaks);
        content.blocks = platform::rtfBlocks(content.text, breaks);
        return content;
    }
    case DocumentKind::WordDocument:
        content.text =
            platform::readPackageText(path, platform::PackageKind::WordDocument, &content.blocks);
        return content;
    case DocumentKind::OpenDocumentText:
        content.text = platform::readPackageText(path, platform::PackageKind::OpenDocumentText,
                                                 &content.blocks);
        return content;
    case DocumentKind::WebPage: {
        content.text = platform::normalizeLineEnds(
            platform::decodeDocumentBytes(platform::readFileBytes(path)));
        std::optional<DocumentBlocks> blocks = htmlBlocks(content.text);
        cutToBody(content.text);
        stripHtml(content.text);
        content.blocks = blocks ? std::move(*blocks) : lineBlocks(content.text);
        return content;
    }
    case DocumentKind::PlainText:
        break;
    }
    content.text = platform::normalizeLineEnds(
        platform::decodeDocumentBytes(platform::readFileBytes(path, spareBytes)));
    content.blocks = plainTextBlocks(content.text);
    return content;
}
