// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The smallest .docx and .odt packages a reader takes, around a body the test writes.
#include "bench/ZipWriter.h"

#include <string>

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
