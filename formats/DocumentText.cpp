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
    std::optional<DocumentRead> read = readDocument(path, spareBytes);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read->text);
}

std::optional<DocumentRead> readDocument(const std::string& path, std::size_t spareBytes) {
    if (!platform::pathExists(path)) {
        return std::nullopt;
    }
    switch (kindOfPath(path)) {
    case DocumentKind::RichText:
        return DocumentRead{platform::readRtfFile(path), std::nullopt};
    case DocumentKind::WordDocument:
        return DocumentRead{platform::readPackageText(path, platform::PackageKind::WordDocument),
                            std::nullopt};
    case DocumentKind::OpenDocumentText:
        return DocumentRead{
            platform::readPackageText(path, platform::PackageKind::OpenDocumentText), std::nullopt};
    case DocumentKind::WebPage: {
        std::string bytes = platform::readFileBytes(path);
        const std::optional<std::size_t> nul = platform::firstNulOffset(bytes);
        std::string text =
            platform::normalizeLineEnds(platform::decodeDocumentBytes(std::move(bytes)));
        cutToBody(text);
        stripHtml(text);
        return DocumentRead{std::move(text), nul};
    }
    case DocumentKind::PlainText:
        break;
    }
    // The lines of the document joined with CR LF, built without a string per line: a long
    // document is held as few times as possible, and the caller's spare bytes are reserved
    // at once.
    std::string bytes = platform::readFileBytes(path, spareBytes);
    const std::optional<std::size_t> nul = platform::firstNulOffset(bytes);
    return DocumentRead{
        platform::normalizeLineEnds(platform::decodeDocumentBytes(std::move(bytes))), nul};
}
