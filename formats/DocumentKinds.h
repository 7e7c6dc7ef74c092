// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The kinds of document the program reads, and the one table that says which file names are
// which kind. Every list of kinds (the window's file list and its filter, proselyn-scan's
// folders, the first folder shown) is made from this table, so a new kind is one row here
// and its reader in readDocument.

enum class DocumentKind {
    PlainText,
    RichText,
    WebPage,
    WordDocument,
    OpenDocumentText,
    Markdown,
    Epub,
    Pdf,
};

struct DocumentEnding {
    std::string_view ending; // in lower case, with its full stop; a name ends so in any case
    DocumentKind kind;
    // The file list filter's entry for the kind; the endings of one entry are neighbours here.
    std::string_view filterLabel;
};

// In the order the filter lists them.
inline constexpr DocumentEnding DocumentEndings[] = {
    {".htm", DocumentKind::WebPage, "HTML Documents"},
    {".html", DocumentKind::WebPage, "HTML Documents"},
    {".rtf", DocumentKind::RichText, "Rich Text Format"},
    {".txt", DocumentKind::PlainText, "Text Documents"},
    {".docx", DocumentKind::WordDocument, "Word Documents"},
    {".odt", DocumentKind::OpenDocumentText, "OpenDocument Text"},
    {".md", DocumentKind::Markdown, "Markdown Documents"},
    {".markdown", DocumentKind::Markdown, "Markdown Documents"},
    {".epub", DocumentKind::Epub, "EPUB Books"},
    {".pdf", DocumentKind::Pdf, "PDF Documents"},
};

// By the extension behind the last "/": a name with an ending of the table is that kind, any
// other is read as plain text.
DocumentKind kindOfPath(std::string_view path);

// Whether the name (or path) ends in one of the table's endings, in any case.
bool isDocumentName(std::string_view name);

// One entry of the file list's filter: its text and its ";"-separated patterns.
struct DocumentFilter {
    std::string label;
    std::string mask;
};

// The patterns of every kind: "*.htm;*.html;...".
std::string allDocumentsMask();

// "All Documents" first, then one entry per label of the table, each with its endings:
// "HTML Documents (*.htm, *.html)" with the mask "*.htm;*.html".
std::vector<DocumentFilter> documentFilters();
