// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The smallest .docx and .odt packages a reader takes, around a body the test writes.
#include "bench/ZipWriter.h"

#include <string>
#include <utility>
#include <vector>

// Builds small document packages as lists of part names and contents, which bench::writeZip puts
// into one archive. The caller's body is pasted between fixed opening and closing tags without
// escaping, so it must be well-formed XML and use only the namespace prefixes declared around it,
// or declare its own. The EPUB writer works in two steps, so a test can also take the bare book
// and add its own chapters.
inline void writeWordDocument(const std::string& path, const std::string& body) {
    bench::writeZip(
        path,
        {{"_rels/.rels",
          "<Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
          "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         {"word/document.xml",
          "<w:document "
          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
              body + "</w:body></w:document>"}});
}

// The mimetype part comes first, as the OpenDocument format wants it. The body may use the office,
// text and table prefixes.
inline void writeOpenDocumentText(const std::string& path, const std::string& body) {
    bench::writeZip(path, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                           {"content.xml",
                            "<office:document-content "
                            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\">"
                            "<office:body><office:text>" +
                                body + "</office:text></office:body></office:document-content>"}});
}

// The parts of a book whose package document OEBPS/book.opf holds the manifest and spine given.
using EpubParts = std::vector<std::pair<std::string, std::string>>;
// Gives only the fixed parts; each chapter the manifest names must be appended by the caller. An
// href there is relative to the folder of book.opf, so "c.xhtml" means the part OEBPS/c.xhtml.
inline EpubParts epubBook(const std::string& manifest, const std::string& spine) {
    return {{"mimetype", "application/epub+zip"},
            {"META-INF/container.xml",
             "<container version=\"1.0\" "
             "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
             "full-path=\"OEBPS/book.opf\" "
             "media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
            {"OEBPS/book.opf", "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
                               "<metadata/><manifest>" +
                                   manifest + "</manifest><spine>" + spine + "</spine></package>"}};
}

// A book of one chapter, the body of a web page.
inline void writeEpub(const std::string& path, const std::string& body) {
    // The spine's idref "c" points at the manifest item with that id, whose href in turn names the
    // part added next; the three must change together.
    EpubParts parts =
        epubBook("<item id=\"c\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/>",
                 "<itemref idref=\"c\"/>");
    parts.push_back({"OEBPS/c.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>"
                                      "Book</title></head><body>" +
                                          body + "</body></html>"});
    bench::writeZip(path, parts);
}
