// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// A PDF is read within these bounds: a document of more pages is refused at once, and one
// whose pages take longer in all is refused at the first page past the time.
inline constexpr int MaxPdfPages = 10'000;
inline constexpr std::chrono::seconds MaxPdfReadingTime{30};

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
// line's first word would have fitted there. A paragraph goes on over a page break unless the
// indent or the short line ends it. A word hyphenated at a line end is joined again. Lines at the
// top or the bottom of a page that repeat on more than half of the pages (of three or more), their
// numbers aside, are running headers, footers and page numbers, and are left out.
DocumentBlocks pdfPageBlocks(const std::vector<PdfPage>& pages);

// The blocks of a PDF file, its pages read by poppler in reading order. Raises FileError
// naming the file and the reason for a file that is no PDF, a damaged PDF, one that needs a
// password, one without text (pages that are images) and one past the bounds above.
DocumentBlocks readPdfBlocks(const std::string& path);

} // namespace platform
