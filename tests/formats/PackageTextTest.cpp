// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PackageText.h"
#include "system/FileError.h"

#include "../support/TempFolder.h"
#include "../support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::PackageKind;
using platform::readPackageText;

std::string packagePath(const std::string& name) {
    return fixturePath("packages/" + name);
}

struct TextCase {
    const char* fixture;
    PackageKind kind;
    std::string text;
};

TEST(ReadPackageText, ExtractsTheBodyTextByEachRule) {
    const std::string accents = "caf\u00E9 \u2014 \u201Cquoted\u201D \u20AC5 \u03B1\u03B2\n";
    const TextCase cases[] = {
        // Paragraphs, empty ones too; runs joined; the characters as they stand.
        {"docx-paragraphs.docx", PackageKind::WordDocument,
         "First paragraph.\n\nSplit across runs.\n" + accents},
        // Tab stops are no text; page and line breaks end a line; hyphens.
        {"docx-tabs-breaks.docx", PackageKind::WordDocument, "a\tb\nc\nd\ne-fg\n"},
        {"docx-table.docx", PackageKind::WordDocument,
         "Before\nA1\nB1\nA2\nB2 one\nB2 two\nAfter\n"},
        // One branch of each alternate content; the box's lines where it is anchored.
        {"docx-textbox.docx", PackageKind::WordDocument,
         "Before \nInside the box\nafter\nOnly a fallback\nLast\n"},
        // Insertions count, deletions and the source of a move do not.
        {"docx-tracked.docx", PackageKind::WordDocument, "Kept inserted end.\n\nmoved\n"},
        // Notes, comments and headers live in other parts.
        {"docx-footnote.docx", PackageKind::WordDocument, "Body text goes on.\n"},
        // Field results count, field codes do not.
        {"docx-field.docx", PackageKind::WordDocument, "Page 7 of 9\n"},
        {"docx-list.docx", PackageKind::WordDocument, "First item\nSecond item\n"},
        // A header that overstates the size of an intact part (its CRC checks out).
        {"docx-wrong-size.docx", PackageKind::WordDocument, "Shorter than it says.\n"},
        // The main part through the relationships; elements by namespace, not by prefix.
        {"docx-elsewhere.docx", PackageKind::WordDocument, "Found by relationship\n"},

        // Declarations skipped; white space collapsed; text:s, text:tab, text:line-break.
        {"odt-paragraphs.odt", PackageKind::OpenDocumentText,
         "A heading\nBlanks collapse, spans and links are transparent.\n\n"
         "a b   c\td\ne\nf\n" +
             accents},
        {"odt-table.odt", PackageKind::OpenDocumentText,
         "Before\nA1\nB1\nA2\nB2 one\nB2 two\nAfter\n"},
        // A frame's text box counts where it is anchored; its title and description do not.
        {"odt-frame.odt", PackageKind::OpenDocumentText,
         "Before\nInside the box\nafter\nOnly a box\nLast\n"},
        {"odt-tracked.odt", PackageKind::OpenDocumentText, "Kept inserted end.\n"},
        {"odt-note.odt", PackageKind::OpenDocumentText, "Body text goes on.\n"},
        {"odt-field.odt", PackageKind::OpenDocumentText, "Page 7 of 9, table 1.\n"},
        {"odt-list.odt", PackageKind::OpenDocumentText, "First item\nSecond item\n"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(readPackageText(packagePath(c.fixture), c.kind), c.text);
    }
}

struct RefusalCase {
    const char* fixture;
    PackageKind kind;
    const char* reason;
};

TEST(ReadPackageText, RefusesWhatIsNotASoundPackageNamingFileAndReason) {
    const RefusalCase cases[] = {
        {"plain-text.docx", PackageKind::WordDocument,
         "not a Word document (.docx): no zip package"},
        {"plain-text.odt", PackageKind::OpenDocumentText,
         "not an OpenDocument text (.odt): no zip package"},
        {"password.docx", PackageKind::WordDocument,
         "password-protected Word documents cannot be read"},
        {"password.odt", PackageKind::OpenDocumentText,
         "password-protected OpenDocument files cannot be read"},
        {"other-zip.docx", PackageKind::WordDocument,
         "not a Word document (.docx): no package relationships (_rels/.rels)"},
        {"spreadsheet.docx", PackageKind::WordDocument,
         "not a Word document (.docx): its main part is not a word-processing document"},
        {"docx-paragraphs.docx", PackageKind::OpenDocumentText,
         "not an OpenDocument text (.odt): no content.xml"},
        {"odt-paragraphs.odt", PackageKind::WordDocument,
         "not a Word document (.docx): no package relationships"},
        {"spreadsheet.odt", PackageKind::OpenDocumentText,
         "not an OpenDocument text (.odt): its type is "
         "\"application/vnd.oasis.opendocument.spreadsheet\""},
        {"drawing.odt", PackageKind::OpenDocumentText,
         "not an OpenDocument text (.odt): it holds no text body"},
        {"no-content.odt", PackageKind::OpenDocumentText,
         "not an OpenDocument text (.odt): no content.xml"},
        {"missing-main.docx", PackageKind::WordDocument,
         "the main document part word/document.xml is missing"},
        {"bad-truncated.docx", PackageKind::WordDocument,
         "not a Word document (.docx): damaged or truncated zip package"},
        {"bad-directory.docx", PackageKind::WordDocument,
         "not a Word document (.docx): damaged or truncated zip package"},
        // Sound, but with nothing in it.
        {"empty.docx", PackageKind::WordDocument,
         "not a Word document (.docx): the zip package is empty"},
        {"empty.docx", PackageKind::OpenDocumentText,
         "not an OpenDocument text (.odt): the zip package is empty"},
        {"bad-crc.docx", PackageKind::WordDocument,
         "cannot read part word/document.xml: CRC error"},
        // Only the flag tells an encrypted part; inflated without the password it is garbage.
        {"bad-encrypted-part.docx", PackageKind::WordDocument,
         "cannot read part word/document.xml: it is encrypted (password-protected)"},
        {"bad-bzip2-part.docx", PackageKind::WordDocument,
         "cannot read part word/document.xml: compression method 12 (bzip2) is not supported"},
        // Data that ends before its declared size is held to its CRC all the same.
        {"bad-short-part.docx", PackageKind::WordDocument,
         "cannot read part word/document.xml: CRC error"},
        {"bad-not-well-formed.docx", PackageKind::WordDocument,
         "part word/document.xml: XML is not well formed"},
        {"bad-undeclared-entity.docx", PackageKind::WordDocument,
         "part word/document.xml: XML is not well formed"},
        {"bad-doctype.docx", PackageKind::WordDocument,
         "part word/document.xml: XML with a document type declaration (DOCTYPE) is refused"},
        // Each open element costs the parser memory: 16,000,000 of them took gigabytes.
        {"deep-nesting.docx", PackageKind::WordDocument,
         "part word/document.xml: XML nested deeper than 10000 elements is refused"},
        {"deep-nesting.odt", PackageKind::OpenDocumentText,
         "part content.xml: XML nested deeper than 10000 elements is refused"},
        // Bombs: by the size the archive declares; one that declares 4 KiB is inflated no
        // further than that and fails its CRC; by the text.
        {"bomb-declared.docx", PackageKind::WordDocument,
         "part word/document.xml inflates to more than 256 MiB"},
        {"bomb-undeclared.docx", PackageKind::WordDocument,
         "cannot read part word/document.xml: CRC error"},
        {"bomb-text.docx", PackageKind::WordDocument,
         "part word/document.xml: the text is longer than a document may be (64 MiB)"},
        {"bomb-blanks.odt", PackageKind::OpenDocumentText,
         "part content.xml: the text is longer than a document may be (64 MiB)"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string path = packagePath(c.fixture);
        try {
            readPackageText(path, c.kind);
            ADD_FAILURE() << "read without error";
        } catch (const platform::FileError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_TRUE(error.reason().starts_with(c.reason)) << error.reason();
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

TEST(ReadPackageText, RefusesAFileAboveTheDocumentLimitBeforeOpeningIt) {
    TempFolder folder;
    const std::string path = folder.file("huge.docx");
    // A zip signature and nothing else: sparse, yet larger than any document may be.
    writeRaw(path, "PK\x03\x04");
    std::filesystem::resize_file(path, platform::MaxDocumentFileBytes + 1);
    try {
        readPackageText(path, PackageKind::WordDocument);
        ADD_FAILURE() << "read without error";
    } catch (const platform::FileError& error) {
        // Both sizes, as for every other kind of document.
        EXPECT_EQ(error.reason(), "the file holds 67108865 bytes, more than the 67108864 bytes a "
                                  "document may have");
    }
}

TEST(ReadPackageText, RefusesFoldersAndMissingFiles) {
    TempFolder folder;
    EXPECT_THROW(readPackageText(folder.path(), PackageKind::WordDocument), platform::FileError);
    EXPECT_THROW(readPackageText(folder.file("none.odt"), PackageKind::OpenDocumentText),
                 platform::FileError);
}

} // namespace
