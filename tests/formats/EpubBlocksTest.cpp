// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/EpubBlocks.h"
#include "formats/PackageText.h"
#include "system/FileError.h"

#include "BlockValues.h"

#include "../support/TempFolder.h"
#include "../support/TestPackages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::PackageKind;
using platform::readPackageText;
using Parts = EpubParts;

std::string page(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n<html "
           "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Not text</title></head><body>" +
           body + "</body></html>";
}

std::string item(const std::string& id, const std::string& href, const std::string& extra = "") {
    return "<item id=\"" + id + "\" href=\"" + href + "\" media-type=\"application/xhtml+xml\"" +
           extra + "/>";
}

std::string encryption(const std::string& uri) {
    return "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
           "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData><enc:CipherData>"
           "<enc:CipherReference URI=\"" +
           uri + "\"/></enc:CipherData></enc:EncryptedData></encryption>";
}

TEST(EpubBlocks, ReadsTheSpineInOrderLeavingOutNavigationAndAsides) {
    const TempFolder folder;
    Parts parts =
        epubBook(item("nav", "nav.xhtml", " properties=\"nav\"") + item("two", "Text/two.xhtml") +
                     item("one", "Text/chapter%20one.xhtml") + item("note", "Text/note.xhtml") +
                     "<item id=\"font\" href=\"font.otf\" media-type=\"font/otf\"/>",
                 "<itemref idref=\"nav\"/><itemref idref=\"one\"/><itemref idref=\"note\" "
                 "linear=\"no\"/><itemref idref=\"two\"/>");
    parts.push_back({"OEBPS/nav.xhtml", page("<nav><ol><li>Contents</li></ol></nav>")});
    parts.push_back({"OEBPS/Text/chapter one.xhtml", page("<h1>One</h1><p>First\nchapter.</p>")});
    parts.push_back({"OEBPS/Text/two.xhtml", page("<ul><li>Second</li></ul><p>End.</p>")});
    parts.push_back({"OEBPS/Text/note.xhtml", page("<p>An aside.</p>")});
    // An obfuscated font is no reason to refuse the book.
    parts.push_back({"META-INF/encryption.xml", encryption("OEBPS/font.otf")});
    parts.push_back({"OEBPS/font.otf", "not really a font"});
    const std::string path = folder.file("book.epub");
    bench::writeZip(path, parts);
    DocumentBlocks blocks;
    EXPECT_EQ(readPackageText(path, PackageKind::Epub, &blocks),
              "One\nFirst chapter.\nSecond\nEnd.\n");
    EXPECT_EQ(blocks, (DocumentBlocks{{BlockKind::Heading, "One"},
                                      {BlockKind::Paragraph, "First chapter."},
                                      {BlockKind::ListItem, "Second"},
                                      {BlockKind::Paragraph, "End."}}));
}

TEST(EpubBlocks, RefusesABrokenOrProtectedBookNamingFileAndReason) {
    const TempFolder folder;
    const std::string one = item("one", "one.xhtml");
    const std::string spine = "<itemref idref=\"one\"/>";
    Parts drm = epubBook(one, spine);
    drm.push_back({"OEBPS/one.xhtml", "encrypted bytes"});
    drm.push_back({"META-INF/encryption.xml", encryption("OEBPS/one.xhtml")});
    std::string longSpine;
    for (std::size_t i = 0; i <= platform::MaxEpubSpineItems; ++i) {
        longSpine += spine;
    }
    struct Case {
        const char* name;
        Parts parts;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.epub", epubBook(one, spine),
         "names OEBPS/one.xhtml, which the book does not hold"},
        {"outside.epub", epubBook(item("one", "../../etc/passwd"), spine), "outside the book"},
        {"remote.epub", epubBook(item("one", "https://example.org/x.xhtml"), spine),
         "outside the book"},
        {"unlisted.epub", epubBook(one, "<itemref idref=\"two\"/>"), "the manifest does not list"},
        {"drm.epub", drm, "DRM-protected EPUB books cannot be read"},
        {"spine.epub", epubBook(one, longSpine), "its spine lists more than 10000 documents"},
        {"container.epub", {{"mimetype", "application/epub+zip"}}, "not an EPUB book (.epub)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        bench::writeZip(path, c.parts);
        try {
            readPackageText(path, PackageKind::Epub);
            ADD_FAILURE() << "no error";
        } catch (const platform::FileError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(path), std::string::npos) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

} // namespace
