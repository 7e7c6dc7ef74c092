// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A PDF of more pages is refused before any page is read.
inline constexpr int MaxPdfPages = 10'000;

// The time and memory that reading one PDF may take. A page can hold a million text objects or
// a stream that inflates to gigabytes, and poppler reads a page whole, so the reading runs in a
// process of its own (the reader program, pdfreader/) that is killed when it passes either.
struct PdfLimits {
    std::chrono::milliseconds time{30'000};
    std::size_t memoryMiB = 1024; // of address space, the libraries' own included
};

// One word of a page as the PDF lays it out, in points from the page's top left corner.
struct PdfWord {
    std::string text; // UTF-8
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool spaceAfter = true;
};
using PdfPage = std::vector<PdfWord>; // in reading order

// The paragraphs of pages of words. Words make a line while they stand side by side; lines
// make a paragraph until one of them says otherwise: a gap above it (a distance from the baseline
// above of more than 1.3 times the page's usual one), a line of another size, a line that starts
// further right than the one before (an indent), or a line before it that ends so short that the
// line's first word would have fitted there. A page's columns are read one after the other,
// each with its own edges, and a paragraph goes on over a column or page break unless the indent
// or the short line ends it. A word hyphenated at a line end is joined again. Lines at the top or
// the bottom of a page that repeat on more than half of the pages (of three or more), their
// numbers aside, are running headers, footers and page numbers, and are left out, and so is a
// number alone at the very top or bottom of any page.
DocumentBlocks pdfPageBlocks(const std::vector<PdfPage>& pages);

// The blocks of a PDF file, read by the reader program within the limits. Raises FileError
// naming the file and the reason for a file that is no PDF, a damaged PDF, one that needs a
// password, one without text (pages that are images), one of too many pages, and one whose
// reading passes a limit ("took longer than 30 seconds", "needs more than 1024 MB").
DocumentBlocks readPdfBlocks(const std::string& path, const PdfLimits& limits = {});

// The same in this process, without the limits of time and memory: what the reader program
// runs, and what a fuzzer calls.
DocumentBlocks readPdfBlocksHere(const std::string& path);

// The reader program: the PROSELYN_PDF_READER environment variable when it is set (a test
// run from the build folder), otherwise libexec/proselyn/proselyn-read-pdf of the
// installation the running program belongs to (its folder's parent).
std::string pdfReaderProgram();

} // namespace platform
