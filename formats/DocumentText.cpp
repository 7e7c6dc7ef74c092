// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DocumentText.h"

#include "formats/HtmlBlocks.h"
#include "formats/HtmlText.h"
#include "formats/MarkdownBlocks.h"
#include "formats/PackageText.h"
#include "formats/PdfBlocks.h"
#include "formats/PlainTextBlocks.h"
#include "formats/RtfBlocks.h"
#include "formats/RtfReader.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

namespace {

// For a kind whose classic text is its blocks, one line each.
void takeBlocks(DocumentRead& read, const DocumentBlocks& blocks, bool withBlocks) {
    read.text = blockLines(blocks);
    if (withBlocks) {
        read.blockText = blockText(blocks);
    }
}

// A package's text, and its blocks' text when asked for.
void readPackage(DocumentRead& read, const std::string& path, platform::PackageKind kind,
                 bool withBlocks) {
    DocumentBlocks blocks;
    read.text = platform::readPackageText(path, kind, withBlocks ? &blocks : nullptr);
    if (withBlocks) {
        read.blockText = blockText(blocks);
    }
}

} // namespace

std::optional<std::string> readDocumentText(const std::string& path, std::size_t spareBytes) {
    std::optional<DocumentRead> read = readDocument(path, spareBytes);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read->text);
}

std::optional<DocumentRead> readDocument(const std::string& path, std::size_t spareBytes,
                                         BlockReading blockReading) {
    if (!platform::pathExists(path)) {
        return std::nullopt;
    }
    const bool withBlocks = blockReading == BlockReading::Read;
    DocumentRead read;
    switch (kindOfPath(path)) {
    case DocumentKind::RichText: {
        const std::string bytes = platform::readFileBytes(path);
        platform::RtfBreaks breaks;
        read.text = platform::rtfToText(bytes, withBlocks ? &breaks : nullptr);
        if (withBlocks) {
            // A file that is not rich text was taken in as a plain document.
            read.blockText = bytes.starts_with("{\\rtf")
                                 ? blockText(platform::rtfBlocks(read.text, breaks))
                                 : plainTextBlocksJoined(read.text);
        }
        return read;
    }
    case DocumentKind::WordDocument:
        readPackage(read, path, platform::PackageKind::WordDocument, withBlocks);
        return read;
    case DocumentKind::OpenDocumentText:
        readPackage(read, path, platform::PackageKind::OpenDocumentText, withBlocks);
        return read;
    case DocumentKind::Epub:
        readPackage(read, path, platform::PackageKind::Epub, withBlocks);
        return read;
    case DocumentKind::Markdown:
        takeBlocks(read,
                   markdownBlocks(platform::decodeDocumentBytes(platform::readFileBytes(path))),
                   withBlocks);
        return read;
    case DocumentKind::Pdf:
        takeBlocks(read, platform::readPdfBlocks(path), withBlocks);
        return read;
    case DocumentKind::WebPage: {
        std::string bytes = platform::readFileBytes(path);
        read.endedAtNul = platform::firstNulOffset(bytes);
        read.text = platform::lfLineEnds(platform::decodeDocumentBytes(std::move(bytes)));
        std::optional<DocumentBlocks> blocks;
        if (withBlocks) {
            blocks = htmlBlocks(read.text);
        }
        cutToBody(read.text);
        stripHtml(read.text);
        if (withBlocks) {
            // A page nested too deep for the parser is read as its classic lines.
            read.blockText = blockText(blocks ? *blocks : lineBlocks(read.text));
        }
        return read;
    }
    case DocumentKind::PlainText:
        break;
    }
    // The lines of the document, each ended by LF, made in the buffer the file was read into: a
    // long document is held as few times as possible, and the caller's spare bytes are reserved
    // at once.
    std::string bytes = platform::readFileBytes(path, spareBytes);
    read.endedAtNul = platform::firstNulOffset(bytes);
    read.text = platform::lfLineEnds(platform::decodeDocumentBytes(std::move(bytes)));
    if (withBlocks) {
        read.blockText = plainTextBlocksJoined(read.text);
    }
    return read;
}
