// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/XmlStreamParser.h"

#include <string>

namespace platform {

// Reads a package's _rels/.rels and keeps the part name of the main document: the target of
// the first internal relationship of the officeDocument type (transitional or strict).
class PackageRelationships : public XmlContentHandler {
public:
    void startElement(std::string_view uri, std::string_view local,
                      const char** attributes) override;
    void endElement() override {}
    void characters(std::string_view) override {}

    // The part name inside the package (no leading "/"), or empty when there is none.
    const std::string& mainDocumentPart() const { return mainDocumentPart_; }

private:
    std::string mainDocumentPart_;
};

} // namespace platform
