// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DocumentKinds.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DocumentKinds, FiltersAreTheDesignedTextsWithTheirPatterns) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"All Documents (*.htm, *.html, *.rtf, *.txt, *.docx, *.odt, *.md, *.markdown, *.epub, "
         "*.pdf)",
         "*.htm;*.html;*.rtf;*.txt;*.docx;*.odt;*.md;*.markdown;*.epub;*.pdf"},
        {"HTML Documents (*.htm, *.html)", "*.htm;*.html"},
        {"Rich Text Format (*.rtf)", "*.rtf"},
        {"Text Documents (*.txt)", "*.txt"},
        {"Word Documents (*.docx)", "*.docx"},
        {"OpenDocument Text (*.odt)", "*.odt"},
        {"Markdown Documents (*.md, *.markdown)", "*.md;*.markdown"},
        {"EPUB Books (*.epub)", "*.epub"},
        {"PDF Documents (*.pdf)", "*.pdf"},
    };
    std::vector<std::pair<std::string, std::string>> filters;
    for (const DocumentFilter& filter : documentFilters()) {
        filters.emplace_back(filter.label, filter.mask);
    }
    EXPECT_EQ(filters, expected);
    EXPECT_EQ(allDocumentsMask(), expected.front().second);
}

TEST(DocumentKinds, EveryRowIsALowerCaseEndingAndALabelKeepsItsRowsTogether) {
    // A label split by another would show twice in the filter.
    std::set<std::string_view> labels;
    std::string_view previous;
    for (const DocumentEnding& row : DocumentEndings) {
        SCOPED_TRACE(std::string(row.ending));
        EXPECT_TRUE(row.ending.size() > 1 && row.ending.front() == '.');
        EXPECT_EQ(row.ending.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ./", 1),
                  std::string_view::npos);
        if (row.filterLabel != previous) {
            EXPECT_TRUE(labels.insert(row.filterLabel).second);
            previous = row.filterLabel;
        }
    }
}

TEST(DocumentKinds, ANameIsADocumentByItsEndingInAnyCase) {
    const std::pair<std::string_view, bool> cases[] = {
        {"Essay.TXT", true},    {"page.Htm", true},
        {"page.html", true},    {"notes.rtf", true},
        {"report.docx", true},  {"letter.ODT", true},
        {"/docs/.txt", true},   {"archive.txt.gz", false},
        {"page.xhtml", false},  {"notes.log", false},
        {"no-ending", false},   {"docx", false},
        {"/docs.rtf/x", false}, {"", false},
    };
    for (const auto& [name, document] : cases) {
        EXPECT_EQ(isDocumentName(name), document) << name;
    }
}

} // namespace
