// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PdfBlocks.h"

#include "system/DocumentLimits.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace platform {

namespace {

// Turns the words poppler finds on a PDF's pages into paragraph blocks. readPdfBlocksHere checks
// and loads the file and gathers one PdfPage per page; pdfPageBlocks then works from word
// positions alone, without poppler. Words are grouped into lines, page numbers and running lines
// are dropped, the rest is cut into columns, and one pass over the columns joins lines until one
// of them breaks the paragraph. Coordinates grow downwards, so a smaller top is higher on the
// page, and distances are judged against line heights or the column's usual line pitch, not
// against fixed sizes.
struct Line {
    std::string text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double firstWordWidth = 0;
    double height() const { return bottom - top; }
};

// Depends on the words coming in reading order, since a word is only ever compared with the latest
// line. A page without words gives no lines.
std::vector<Line> linesOf(const PdfPage& page) {
    std::vector<Line> lines;
    bool spaceBefore = false;
    for (const PdfWord& word : page) {
        const double middle = (word.top + word.bottom) / 2;
        // Testing the word's middle lets raised or lowered words stay in their line: with a line
        // from 100 to 112, a superscript from 98 to 106 has its middle at 102 and joins. A word
        // left of the line's start begins a new line even at the same height.
        const bool sameLine = !lines.empty() && middle >= lines.back().top &&
                              middle <= lines.back().bottom && word.left >= lines.back().left;
        if (!sameLine) {
            lines.push_back(
                {word.text, word.left, word.top, word.right, word.bottom, word.right - word.left});
        } else {
            Line& line = lines.back();
            // The blank is added only once a further word joins, so a line never ends in one that
            // the layout put after its last word.
            if (spaceBefore) {
                line.text += ' ';
            }
            line.text += word.text;
            line.right = std::max(line.right, word.right);
            line.top = std::min(line.top, word.top);
            line.bottom = std::max(line.bottom, word.bottom);
        }
        spaceBefore = word.spaceAfter;
    }
    return lines;
}

// A running line's key: its numbers (Arabic or Roman) stand for any number.
std::string runningKey(std::string_view text) {
    std::string key;
    std::string word;
    const auto endWord = [&] {
        // A word made only of these letters counts as Roman without checking that it is a valid
        // numeral, so "xii" and "mix" both become "#". An empty word adds nothing.
        const bool roman =
            !word.empty() && word.find_first_not_of("ivxlcdmIVXLCDM") == std::string::npos;
        key += roman ? "#" : word;
        word.clear();
    };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            endWord();
            // A run of digits leaves a single mark whatever its length: "Page 9 of 340" and "Page
            // 12 of 340" both become "Page # of #".
            if (!key.ends_with('#')) {
                key += '#';
            }
        } else if (c == ' ') {
            endWord();
            key += ' ';
        } else {
            word += c;
        }
    }
    endWord();
    return key;
}

// The candidates for running lines: the two topmost and the two lowest lines of a page.
std::vector<std::size_t> edgeLines(const std::vector<Line>& lines) {
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return lines[a].top < lines[b].top; });
    std::vector<std::size_t> edges;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Each index is taken once even when the two ends overlap, so a page of four lines or
        // fewer has all of them as candidates. The result runs from top to bottom, which lets
        // callers use front and back as the outermost lines.
        if (i < 2 || i + 2 >= order.size()) {
            edges.push_back(order[i]);
        }
    }
    return edges;
}

// Four digits are the most that count, so "1234" is a page number while "12345" and "- 3 -" are
// not.
bool isPageNumber(std::string_view text) {
    return !text.empty() && text.size() <= 4 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Works in two passes: lone numbers go first, on any document, and the edges are then worked out
// afresh, so a header that stood just inside a page number can still be among the candidates.
// Lines are moved out only after all of a page's decisions are made, because the keys are read
// from their text.
void dropRunningLines(std::vector<std::vector<Line>>& pages) {
    // A number alone at the very top or bottom of a page is its number, however short the
    // document.
    for (std::vector<Line>& lines : pages) {
        const std::vector<std::size_t> edges = edgeLines(lines);
        if (edges.empty()) {
            continue;
        }
        std::vector<bool> number(lines.size(), false);
        for (const std::size_t i : {edges.front(), edges.back()}) {
            number[i] = isPageNumber(lines[i].text);
        }
        std::vector<Line> kept;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!number[i]) {
                kept.push_back(std::move(lines[i]));
            }
        }
        lines = std::move(kept);
    }
    if (pages.size() < 3) {
        return;
    }
    std::map<std::string, std::size_t> pagesWith;
    for (const std::vector<Line>& lines : pages) {
        // A set, so that a line standing at both the top and the bottom of one page counts that
        // page once.
        std::set<std::string> keys;
        for (const std::size_t i : edgeLines(lines)) {
            keys.insert(runningKey(lines[i].text));
        }
        for (const std::string& key : keys) {
            ++pagesWith[key];
        }
    }
    for (std::vector<Line>& lines : pages) {
        std::vector<bool> running(lines.size(), false);
        for (const std::size_t i : edgeLines(lines)) {
            // Strictly more than half: of three pages two are enough (4 > 3), of four pages two
            // are not (4 > 4 fails) and three are needed.
            running[i] = pagesWith[runningKey(lines[i].text)] * 2 > pages.size();
        }
        std::vector<Line> kept;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!running[i]) {
                kept.push_back(std::move(lines[i]));
            }
        }
        lines = std::move(kept);
    }
}

// The columns of the pages in reading order: a page's lines start a new column where a line
// stands above the one before it and further right, as poppler gives a page of two columns
// (the left one top to bottom, then the right one).
std::vector<std::vector<Line>> columnsOf(const std::vector<std::vector<Line>>& pages) {
    std::vector<std::vector<Line>> columns;
    for (const std::vector<Line>& lines : pages) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& before = lines[i == 0 ? 0 : i - 1];
            // The first line of a page always opens a column, and a page left without lines opens
            // none, so no column is empty; pdfPageBlocks relies on that when it reads a column's
            // first line.
            if (i == 0 ||
                (lines[i].bottom < before.top && lines[i].left > before.left + before.height())) {
                columns.emplace_back();
            }
            columns.back().push_back(lines[i]);
        }
    }
    return columns;
}

// Reorders the values it is given. With an even count it takes the upper of the two middle ones,
// so 10 and 12 give 12; with none it gives 0.
double median(std::vector<double>& values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// ASCII letters only; a line starting with an accented letter does not count, so joinLine keeps
// the hyphen before it.
bool startsLowercase(std::string_view text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

// Joins a paragraph's next line to its text: a word hyphenated at the line end is one word.
void joinLine(std::string& paragraph, std::string_view line) {
    constexpr std::string_view SoftHyphen = "\xC2\xAD";
    if (paragraph.ends_with(SoftHyphen)) {
        // A soft hyphen marks nothing but a possible break, so it goes whatever the next line
        // starts with.
        paragraph.resize(paragraph.size() - SoftHyphen.size());
    } else if (paragraph.size() >= 2 && paragraph.back() == '-' &&
               std::isalpha(static_cast<unsigned char>(paragraph[paragraph.size() - 2])) &&
               startsLowercase(line)) {
        // "exam-" followed by "ple" gives "example". After a digit, or before a capital, the
        // hyphen stays and a blank follows it.
        paragraph.pop_back();
    } else if (!paragraph.empty()) {
        paragraph += ' ';
    }
    paragraph += line;
}

} // namespace

// Running lines have to go before the columns are measured, or a footer would stand between the
// two halves of a paragraph that goes on over the page and would distort the edges and pitches.
// The open paragraph and the previous line are kept across columns for the same reason.
DocumentBlocks pdfPageBlocks(const std::vector<PdfPage>& pages) {
    std::vector<std::vector<Line>> lines;
    lines.reserve(pages.size());
    for (const PdfPage& page : pages) {
        lines.push_back(linesOf(page));
    }
    dropRunningLines(lines);

    BlockCollector blocks;
    std::string paragraph;
    // Points into the columns being looped over, which live until the loop ends; it must not be
    // used after that.
    const Line* previous = nullptr;
    double previousRight = 0; // of the column of the line before
    for (const std::vector<Line>& column : columnsOf(lines)) {
        const Line* first = column.data();
        double left = first->left;
        std::vector<double> heights;
        std::vector<double> pitches; // from one baseline to the next
        for (const Line& line : column) {
            left = std::min(left, line.left);
            heights.push_back(line.height());
            // Only steps downwards are measured. If there are none the pitch is 0, which cannot
            // cause a break, since then no line lies lower than the one before it.
            if (&line != first && line.bottom > (&line - 1)->bottom) {
                pitches.push_back(line.bottom - (&line - 1)->bottom);
            }
        }
        // The column's usual distance between lines: one well beyond it is a gap.
        const double pitch = median(pitches);
        // Its right edge is where its text lines end: a heading wider than the column (a title
        // over two columns) does not count.
        const double textHeight = median(heights);
        // Lines within a fifth of the median height count: at a median of 10, heights from 8 to 12
        // do.
        double right = 0;
        for (const Line& line : column) {
            if (std::abs(line.height() - textHeight) <= textHeight / 5) {
                right = std::max(right, line.right);
            }
        }
        bool newColumn = true;
        for (const Line& line : column) {
            bool breaks = previous == nullptr;
            if (!breaks) {
                const double height = std::min(previous->height(), line.height());
                const double larger = std::max(previous->height(), line.height());
                // The line before stands in another column when a new one begins, so its left edge
                // says nothing about an indent and the column's own edge is used.
                const double indentFrom = newColumn ? left : previous->left;
                breaks = line.left > indentFrom + height / 2 ||
                         previous->right + line.firstWordWidth + height / 2 < previousRight ||
                         (!newColumn && (line.bottom - previous->bottom > pitch * 1.3 ||
                                         line.top < previous->top || larger - height > larger / 5));
            }
            if (breaks && !paragraph.empty()) {
                blocks.begin(BlockKind::Paragraph);
                blocks.append(paragraph);
                blocks.end();
                paragraph.clear();
            }
            joinLine(paragraph, line.text);
            previous = &line;
            // Kept with the previous line, so that the first line of the next column is tested
            // against the edge of the column the previous line stood in.
            previousRight = right;
            newColumn = false;
        }
    }
    // A paragraph is written only when the next one starts, so the last one is still open here.
    if (!paragraph.empty()) {
        blocks.begin(BlockKind::Paragraph);
        blocks.append(paragraph);
        blocks.end();
    }
    return blocks.finish();
}

DocumentBlocks readPdfBlocksHere(const std::string& path) {
    // poppler reports the faults it meets on the standard error; the reason given here is ours.
    // Set once, before any document is read, whichever thread reads first.
    static const bool quiet = [] {
        poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    const std::string bytes = readFileBytes(path);
    // The header may stand anywhere in the first 1024 bytes, so a file with other bytes before it
    // is still accepted.
    if (bytes.substr(0, 1024).find("%PDF-") == std::string::npos) {
        throw FileError(path, "not a PDF document: no PDF header");
    }
    // The document reads from the buffer without owning it, so bytes is declared first and is
    // destroyed after it.
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
    if (!document) {
        throw FileError(path, "the PDF document is damaged");
    }
    if (document->is_locked()) {
        throw FileError(path, "password-protected PDF documents cannot be read");
    }
    const int pageCount = document->pages();
    if (pageCount > MaxPdfPages) {
        throw FileError(path, "it has " + std::to_string(pageCount) + " pages, more than the " +
                                  std::to_string(MaxPdfPages) + " a PDF may have here");
    }
    std::vector<PdfPage> pages;
    std::uint64_t textBytes = 0;
    bool anyText = false;
    for (int i = 0; i < pageCount; ++i) {
        const std::unique_ptr<poppler::page> page(document->create_page(i));
        PdfPage& words = pages.emplace_back();
        // A page poppler cannot create stays as an empty one and still counts towards the number
        // of pages that running lines are measured against.
        if (!page) {
            continue;
        }
        for (const poppler::text_box& box : page->text_list()) {
            const poppler::byte_array utf8 = box.text().to_utf8();
            const poppler::rectf where = box.bbox();
            // The extra byte stands for the blank or line end after the word. The sum is checked
            // after each page, so reading stops at the first page that passes the limit.
            textBytes += utf8.size() + 1;
            words.push_back({std::string(utf8.begin(), utf8.end()), where.left(), where.top(),
                             where.right(), where.bottom(), box.has_space_after()});
        }
        anyText = anyText || !words.empty();
        if (textBytes > static_cast<std::uint64_t>(MaxDocumentFileBytes)) {
            throw FileError(path, "its text is larger than a document may be");
        }
    }
    // A document with no pages at all is not refused; it gives no blocks.
    if (pageCount > 0 && !anyText) {
        throw FileError(path, "no text layer, the pages are images");
    }
    return pdfPageBlocks(pages);
}

} // namespace platform
