// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DocumentKinds.h"

#include "system/AsciiCase.h"

namespace {

// Gives the table's row for the last ending of the path, or null. Only the path is lowered, so an
// ending in the table must be in lower case to be found.
const DocumentEnding* endingOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "a.b/readme" has its dot at 1 and its slash
    // at 3, so it has no ending.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return nullptr;
    }
    const std::string extension = asciiLowered(path.substr(dot));
    for (const DocumentEnding& row : DocumentEndings) {
        if (row.ending == extension) {
            return &row;
        }
    }
    return nullptr;
}

// The filter's text for a label and its endings: "HTML Documents (*.htm, *.html)".
struct FilterBuilder {
    std::string label;
    std::string patterns;
    std::string mask;

    void add(std::string_view ending) {
        patterns += (patterns.empty() ? "*" : ", *") + std::string(ending);
        mask += (mask.empty() ? "*" : ";*") + std::string(ending);
    }
    DocumentFilter filter() const { return {label + " (" + patterns + ")", mask}; }
};

} // namespace

DocumentKind kindOfPath(std::string_view path) {
    const DocumentEnding* row = endingOf(path);
    // An unknown ending counts as plain text here, while isDocumentName refuses the same name.
    return row != nullptr ? row->kind : DocumentKind::PlainText;
}

bool isDocumentName(std::string_view name) {
    return endingOf(name) != nullptr;
}

std::string allDocumentsMask() {
    // The first filter is the one that gathers every ending.
    return documentFilters().front().mask;
}

std::vector<DocumentFilter> documentFilters() {
    FilterBuilder all{"All Documents", {}, {}};
    std::vector<FilterBuilder> kinds;
    for (const DocumentEnding& row : DocumentEndings) {
        all.add(row.ending);
        // Compared with the last label alone, so rows that share a label must stand together in
        // the table; parted, they would give two filters of the same name.
        if (kinds.empty() || kinds.back().label != row.filterLabel) {
            kinds.push_back({std::string(row.filterLabel), {}, {}});
        }
        kinds.back().add(row.ending);
    }
    std::vector<DocumentFilter> filters{all.filter()};
    for (const FilterBuilder& kind : kinds) {
        filters.push_back(kind.filter());
    }
    return filters;
}
