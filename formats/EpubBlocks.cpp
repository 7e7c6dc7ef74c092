// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/EpubBlocks.h"

#include "formats/HtmlBlocks.h"
#include "formats/HtmlText.h"
#include "formats/PackagePartInternal.h"
#include "formats/PackageText.h"
#include "formats/XmlStreamParser.h"
#include "formats/ZipPackage.h"
#include "system/AsciiCase.h"
#include "system/Encoding.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::uint64_t MaxSmallPartBytes = 1024 * 1024; // container, encryption
constexpr std::uint64_t MaxPackageDocumentBytes = 16 * 1024 * 1024;
constexpr std::string_view PackageNamespace = "http://www.idpf.org/2007/opf";
constexpr std::string_view ContainerNamespace = "urn:oasis:names:tc:opendocument:xmlns:container";
constexpr std::string_view EncryptionNamespace = "http://www.w3.org/2001/04/xmlenc#";

class ContainerRootFile : public XmlContentHandler {
public:
    void startElement(std::string_view uri, std::string_view local,
                      const char** attributes) override {
        if (uri != ContainerNamespace || local != "rootfile" || !rootFile.empty()) {
            return;
        }
        const char* type = attributeValue(attributes, "", "media-type");
        const char* fullPath = attributeValue(attributes, "", "full-path");
        if (fullPath != nullptr &&
            (type == nullptr || std::string_view(type) == "application/oebps-package+xml")) {
            rootFile = fullPath;
        }
    }
    void endElement() override {}
    void characters(std::string_view) override {}

    std::string rootFile;
};

class EncryptedParts : public XmlContentHandler {
public:
    void startElement(std::string_view uri, std::string_view local,
                      const char** attributes) override {
        if (uri == EncryptionNamespace && local == "CipherReference") {
            if (const char* reference = attributeValue(attributes, "", "URI")) {
                parts.insert(reference);
            }
        }
    }
    void endElement() override {}
    void characters(std::string_view) override {}

    std::set<std::string> parts; // URIs from the root of the package
};

struct ManifestItem {
    std::string href;
    std::string mediaType;
    bool navigation = false;
};

class PackageDocument : public XmlContentHandler {
public:
    explicit PackageDocument(const std::string& path) : path_(path) {}

    void startElement(std::string_view uri, std::string_view local,
                      const char** attributes) override {
        if (uri != PackageNamespace) {
            return;
        }
        const auto value = [&](std::string_view name) {
            const char* found = attributeValue(attributes, "", name);
            return std::string(found != nullptr ? found : "");
        };
        if (local == "item") {
            const std::string properties = " " + value("properties") + " ";
            manifest.emplace(value("id"),
                             ManifestItem{value("href"), value("media-type"),
                                          properties.find(" nav ") != std::string::npos});
        } else if (local == "itemref" && value("linear") != "no") {
            if (spine.size() == MaxEpubSpineItems) {
                throw FileError(path_, "its spine lists more than " +
                                           std::to_string(MaxEpubSpineItems) + " documents");
            }
            spine.push_back(value("idref"));
        }
    }
    void endElement() override {}
    void characters(std::string_view) override {}

    std::map<std::string, ManifestItem> manifest;
    std::vector<std::string> spine;

private:
    const std::string& path_;
};

// The part an address in the package document names: relative to the folder of the package
// document, its fragment dropped, percent escapes decoded, "." and ".." resolved. An address
// that leaves the package (absolute, with a scheme, or climbing above its root) gives nothing.
std::optional<std::string> partOfAddress(std::string_view folder, std::string_view address) {
    address = address.substr(0, address.find('#'));
    if (address.empty() || address.front() == '/' || address.find(':') < address.find('/')) {
        return std::nullopt;
    }
    std::string decoded;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (address[i] == '%' && i + 2 < address.size() && asciiHexValue(address[i + 1]) >= 0 &&
            asciiHexValue(address[i + 2]) >= 0) {
            decoded += static_cast<char>(asciiHexValue(address[i + 1]) * 16 +
                                         asciiHexValue(address[i + 2]));
            i += 2;
        } else {
            decoded += address[i];
        }
    }
    std::vector<std::string> segments;
    const std::string whole = std::string(folder) + decoded;
    std::size_t start = 0;
    while (start <= whole.size()) {
        const std::size_t end = std::min(whole.find('/', start), whole.size());
        const std::string segment = whole.substr(start, end - start);
        if (segment == "..") {
            if (segments.empty()) {
                return std::nullopt;
            }
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string part;
    for (const std::string& segment : segments) {
        part += (part.empty() ? "" : "/") + segment;
    }
    return part;
}

bool isWebPage(std::string_view mediaType) {
    return mediaType == "application/xhtml+xml" || mediaType == "text/html";
}

} // namespace

DocumentBlocks readEpubBlocks(const ZipPackage& package, const std::string& path) {
    const std::string notEpub = "not an EPUB book (.epub)";
    const std::string container = "META-INF/container.xml";
    if (!package.hasPart(container)) {
        throw FileError(path, notEpub + ": no " + container);
    }
    ContainerRootFile root;
    parsePackagePart(package, path, container, MaxSmallPartBytes, root, PackageKind::Epub);
    if (root.rootFile.empty()) {
        throw FileError(path, notEpub + ": its container names no package document");
    }
    const std::optional<std::string> packagePart = partOfAddress("", root.rootFile);
    if (!packagePart || !package.hasPart(*packagePart)) {
        throw FileError(path,
                        "the package document " + shortPartName(root.rootFile) + " is missing");
    }
    PackageDocument book(path);
    parsePackagePart(package, path, *packagePart, MaxPackageDocumentBytes, book, PackageKind::Epub);

    std::set<std::string> encrypted;
    const std::string encryption = "META-INF/encryption.xml";
    if (package.hasPart(encryption)) {
        EncryptedParts found;
        parsePackagePart(package, path, encryption, MaxSmallPartBytes, found, PackageKind::Epub);
        for (const std::string& reference : found.parts) {
            if (std::optional<std::string> part = partOfAddress("", reference)) {
                encrypted.insert(std::move(*part));
            }
        }
    }

    const std::size_t slash = packagePart->rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : packagePart->substr(0, slash + 1);
    // Every content document inflates within what one part of a .docx may, and all of them
    // together too: a spine that names one large document many times costs no more.
    std::uint64_t budget = MaxPackagePartBytes;
    DocumentBlocks blocks;
    for (const std::string& id : book.spine) {
        const auto item = book.manifest.find(id);
        if (item == book.manifest.end()) {
            throw FileError(path, "its spine names \"" + shortPartName(id) +
                                      "\", which the manifest does not list");
        }
        const ManifestItem& entry = item->second;
        if (entry.navigation || !isWebPage(entry.mediaType)) {
            continue;
        }
        const std::optional<std::string> part = partOfAddress(folder, entry.href);
        if (!part) {
            throw FileError(path, "its spine names " + shortPartName(entry.href) +
                                      ", which lies outside the book");
        }
        if (encrypted.contains(*part)) {
            throw FileError(path, "DRM-protected EPUB books cannot be read: " +
                                      shortPartName(*part) + " is encrypted");
        }
        if (!package.hasPart(*part)) {
            throw FileError(path, "its spine names " + shortPartName(*part) +
                                      ", which the book does not hold");
        }
        if (budget == 0) {
            throw FileError(path, "its content documents inflate to more than " +
                                      std::to_string(MaxPackagePartBytes / (1024 * 1024)) +
                                      " MiB in all");
        }
        std::string bytes;
        package.streamPart(*part, budget, [&](std::string_view chunk) { bytes += chunk; });
        budget -= bytes.size();
        const std::string page = decodeDocumentBytes(std::move(bytes));
        std::optional<DocumentBlocks> found = htmlBlocks(page);
        if (!found) {
            // Nested too deep for the parser: its classic lines, as for a web page.
            std::string text = normalizeLineEnds(page);
            cutToBody(text);
            stripHtml(text);
            found = lineBlocks(text);
        }
        blocks.insert(blocks.end(), std::make_move_iterator(found->begin()),
                      std::make_move_iterator(found->end()));
    }
    return blocks;
}

} // namespace platform
