// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PackageRelationships.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::string_view RelationshipsNamespace =
    "http://schemas.openxmlformats.org/package/2006/relationships";

bool isOfficeDocumentType(std::string_view type) {
    return type == "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                   "officeDocument" ||
           type == "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
}

// Targets in the root relationships are relative to the package root; "/" names the root too.
std::string partName(std::string_view target) {
    while (target.starts_with("/") || target.starts_with("./")) {
        target.remove_prefix(target.starts_with("/") ? 1 : 2);
    }
    return std::string(target);
}

} // namespace

void PackageRelationships::startElement(std::string_view uri, std::string_view local,
                                        const char** attributes) {
    if (!mainDocumentPart_.empty() || uri != RelationshipsNamespace || local != "Relationship") {
        return;
    }
    const char* type = attributeValue(attributes, {}, "Type");
    const char* target = attributeValue(attributes, {}, "Target");
    const char* mode = attributeValue(attributes, {}, "TargetMode");
    if (type == nullptr || target == nullptr || !isOfficeDocumentType(type)) {
        return;
    }
    if (mode != nullptr && std::strcmp(mode, "External") == 0) {
        return;
    }
    mainDocumentPart_ = partName(target);
}

} // namespace platform
