// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PackageText.h"

#include "formats/EpubBlocks.h"
#include "formats/OpenDocumentText.h"
#include "formats/PackagePartInternal.h"
#include "formats/PackageRelationships.h"
#include "formats/WordDocumentText.h"
#include "formats/XmlStreamParser.h"
#include "formats/ZipPackage.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view ZipSignature = "PK\x03\x04";
constexpr std::string_view EmptyZipSignature = "PK\x05\x06";
// Word saves a password-protected document as a compound file (as it does old .doc files).
constexpr std::string_view CompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::string_view OpenDocumentTextType = "application/vnd.oasis.opendocument.text";
constexpr std::uint64_t MaxSmallPartBytes = 1024 * 1024; // mimetype, manifest

std::string notWhat(PackageKind kind) {
    switch (kind) {
    case PackageKind::WordDocument:
        return "not a Word document (.docx)";
    case PackageKind::OpenDocumentText:
        return "not an OpenDocument text (.odt)";
    case PackageKind::Epub:
        break;
    }
    return "not an EPUB book (.epub)";
}

// Opens the file and checks what it is before any archive code sees it: only a regular file
// within the document size limit, starting like a zip package. Returns the descriptor.
FileDescriptor openPackageFile(const std::string& path, PackageKind kind) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        throw FileError::fromErrno("open", path, errno);
    }
    const int fd = file.get();
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw FileError::fromErrno("read", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        throw FileError::fromErrno("read", path, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError("read", path, "not a regular file");
    }
    if (static_cast<std::uint64_t>(info.st_size) > MaxDocumentFileBytes) {
        throw fileTooLarge(path, info.st_size);
    }
    char head[8] = {};
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    if (n < 0) {
        throw FileError::fromErrno("read", path, errno);
    }
    const std::string_view start(head, static_cast<std::size_t>(n));
    if (start == CompoundFileSignature) {
        throw FileError(path, kind == PackageKind::WordDocument
                                  ? "password-protected Word documents cannot be read "
                                    "(nor older .doc files)"
                                  : notWhat(kind) + ": a compound file, not a zip package");
    }
    if (!start.starts_with(ZipSignature) && !start.starts_with(EmptyZipSignature)) {
        throw FileError(path, notWhat(kind) + ": no zip package");
    }
    return file;
}

std::string readWordDocument(const std::string& path, const ZipPackage& package,
                             DocumentBlocks* blocks) {
    const PackageKind kind = PackageKind::WordDocument;
    const std::string relationships = "_rels/.rels";
    if (!package.hasPart(relationships)) {
        throw FileError(path, notWhat(kind) + ": no package relationships (" + relationships + ")");
    }
    PackageRelationships found;
    parsePackagePart(package, path, relationships, MaxSmallPartBytes, found, kind);
    const std::string& main = found.mainDocumentPart();
    if (main.empty()) {
        throw FileError(path, notWhat(kind) + ": the package names no main document");
    }
    if (!package.hasPart(main)) {
        throw FileError(path, "the main document part " + main + " is missing");
    }
    WordDocumentText text(MaxPackageTextBytes);
    BlockCollector collector;
    if (blocks != nullptr) {
        text.collectBlocks(collector);
    }
    parsePackagePart(package, path, main, MaxPackagePartBytes, text, kind);
    std::string lines = text.finish();
    if (blocks != nullptr) {
        *blocks = collector.finish();
    }
    return lines;
}

// A password-protected OpenDocument file is a zip like any other, with its parts encrypted:
// its manifest says so.
class EncryptionMark : public XmlContentHandler {
public:
    void startElement(std::string_view uri, std::string_view local, const char**) override {
        encrypted_ = encrypted_ || (uri == "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" &&
                                    local == "encryption-data");
    }
    void endElement() override {}
    void characters(std::string_view) override {}
    bool encrypted() const { return encrypted_; }

private:
    bool encrypted_ = false;
};

std::string readOpenDocumentText(const std::string& path, const ZipPackage& package,
                                 DocumentBlocks* blocks) {
    const PackageKind kind = PackageKind::OpenDocumentText;
    if (package.hasPart("mimetype")) {
        std::string type;
        package.streamPart("mimetype", MaxSmallPartBytes,
                           [&](std::string_view chunk) { type += chunk; });
        if (type != OpenDocumentTextType &&
            type != std::string(OpenDocumentTextType) + "-template") {
            throw FileError(path, notWhat(kind) + ": its type is \"" + type.substr(0, 80) + "\"");
        }
    }
    const std::string manifest = "META-INF/manifest.xml";
    if (package.hasPart(manifest)) {
        EncryptionMark mark;
        parsePackagePart(package, path, manifest, MaxSmallPartBytes, mark, kind);
        if (mark.encrypted()) {
            throw FileError(path, "password-protected OpenDocument files cannot be read");
        }
    }
    const std::string content = "content.xml";
    if (!package.hasPart(content)) {
        throw FileError(path, notWhat(kind) + ": no " + content);
    }
    OpenDocumentText text(MaxPackageTextBytes);
    BlockCollector collector;
    if (blocks != nullptr) {
        text.collectBlocks(collector);
    }
    parsePackagePart(package, path, content, MaxPackagePartBytes, text, kind);
    if (!text.sawTextBody()) {
        throw FileError(path, notWhat(kind) + ": it holds no text body");
    }
    std::string lines = text.finish();
    if (blocks != nullptr) {
        *blocks = collector.finish();
    }
    return lines;
}

} // namespace

std::string shortPartName(std::string_view name) {
    return name.size() > 120 ? std::string(name.substr(0, 120)) + "..." : std::string(name);
}

void parsePackagePart(const ZipPackage& package, const std::string& path, const std::string& part,
                      std::uint64_t maxBytes, XmlContentHandler& handler, PackageKind kind) {
    try {
        XmlStreamParser parser(handler);
        package.streamPart(part, maxBytes, [&](std::string_view chunk) { parser.feed(chunk); });
        parser.finish();
    } catch (const FileError&) {
        throw;
    } catch (const WrongDocumentKind& wrong) {
        throw FileError(path, notWhat(kind) + ": " + wrong.what());
    } catch (const std::runtime_error& fault) {
        throw FileError(path, "part " + shortPartName(part) + ": " + fault.what());
    }
}

std::string readPackageText(const std::string& path, PackageKind kind, DocumentBlocks* blocks) {
    const ZipPackage package(openPackageFile(path, kind), path, notWhat(kind));
    switch (kind) {
    case PackageKind::WordDocument:
        return readWordDocument(path, package, blocks);
    case PackageKind::OpenDocumentText:
        return readOpenDocumentText(path, package, blocks);
    case PackageKind::Epub:
        break;
    }
    // A book's classic text is its blocks, one line each.
    DocumentBlocks found = readEpubBlocks(package, path);
    std::string lines = blockLines(found);
    if (blocks != nullptr) {
        *blocks = std::move(found);
    }
    return lines;
}

} // namespace platform
