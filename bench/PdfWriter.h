// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The PDF documents the PDF benchmarks and tests read, written here: text in Courier, whose
// every character is 0.6 of the font size wide, so that a caller knows where each line ends;
// an image; a password that no one knows.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class PdfWriter {
public:
    static constexpr double PageHeight = 792;
    static constexpr double Margin = 72;

    // Text whose baseline stands y points below the top of the page.
    void text(double x, double y, std::string_view line, double size = 12) {
        std::string escaped;
        for (const char c : line) {
            if (c == '(' || c == ')' || c == '\\') {
                escaped += '\\';
            }
            escaped += c;
        }
        pages_.back() += "BT /F1 " + number(size) + " Tf 1 0 0 1 " + number(x) + " " +
                         number(PageHeight - y) + " Tm (" + escaped + ") Tj ET\n";
    }

    // The paragraph's words in lines of at most columns characters from the left margin, the
    // first line indented by indent characters; y the first baseline. Returns the baseline
    // after the last line.
    double paragraph(double y, std::string_view words, std::size_t columns, std::size_t indent = 0,
                     double size = 12) {
        std::string line(indent, ' ');
        std::size_t start = 0;
        const auto flush = [&] {
            const std::size_t skip = line.find_first_not_of(' ');
            text(Margin + static_cast<double>(skip) * size * 0.6, y, line.substr(skip), size);
            y += size * 1.2;
        };
        while (start < words.size()) {
            std::size_t end = words.find(' ', start);
            end = end == std::string_view::npos ? words.size() : end;
            const std::string_view word = words.substr(start, end - start);
            const bool lineEmpty = line.find_first_not_of(' ') == std::string::npos;
            if (!lineEmpty && line.size() + 1 + word.size() > columns) {
                flush();
                line.clear();
            }
            line +=
                (line.find_first_not_of(' ') == std::string::npos ? "" : " ") + std::string(word);
            start = end + 1;
        }
        flush();
        return y;
    }

    // Page content of the caller's own, operators as they stand.
    void raw(std::string_view operators) { pages_.back() += operators; }
    void image() { pages_.back() += "q 200 0 0 200 72 400 cm /Im1 Do Q\n"; }
    void newPage() { pages_.emplace_back(); }
    void lock() { locked_ = true; }

    // Pages that all share the content of the last one, up to count.
    void repeatLastPage(std::size_t count) { repeat_ = count; }
    // Each page's content stream named count times over in its contents: a page that costs
    // count times its bytes to read.
    void repeatContents(std::size_t count) { contentRepeats_ = count; }

    std::string bytes() const {
        std::string out = "%PDF-1.4\n";
        std::vector<std::size_t> offsets;
        const auto object = [&](const std::string& body) {
            offsets.push_back(out.size());
            out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
            return std::to_string(offsets.size()) + " 0 R";
        };
        const std::size_t pageCount = std::max(pages_.size(), repeat_);
        // 1 catalog, 2 page tree, 3 font, 4 image; then each page's content and the page.
        object("<< /Type /Catalog /Pages 2 0 R >>");
        std::string kids;
        for (std::size_t i = 0; i < pageCount; ++i) {
            const std::size_t n = pages_.size();
            kids += std::to_string(i < n ? 6 + 2 * i : 5 + 2 * n + (i - n)) + " 0 R ";
        }
        object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>");
        object("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
        object("<< /Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceGray "
               "/BitsPerComponent 8 /Length 4 >>\nstream\n\x10\x80\x80\x10\nendstream");
        const auto page = [&](const std::string& contents) {
            object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font "
                   "<< /F1 3 0 R >> /XObject << /Im1 4 0 R >> >> /Contents " +
                   contents + " >>");
        };
        std::string contents;
        for (const std::string& content : pages_) {
            const std::string stream = object("<< /Length " + std::to_string(content.size()) +
                                              " >>\nstream\n" + content + "endstream");
            contents = stream;
            if (contentRepeats_ > 1) {
                contents = "[";
                for (std::size_t i = 0; i < contentRepeats_; ++i) {
                    contents += stream + " ";
                }
                contents += "]";
            }
            page(contents);
        }
        for (std::size_t i = pages_.size(); i < pageCount; ++i) {
            page(contents);
        }
        std::string trailerExtra;
        if (locked_) {
            // A user password other than the empty one: the owner and user keys fit no
            // password we would try.
            const std::string key = "<" + std::string(64, 'A') + ">";
            trailerExtra =
                " /Encrypt " +
                object("<< /Filter /Standard /V 1 /R 2 /O " + key + " /U " + key + " /P -4 >>") +
                " /ID [<0123456789ABCDEF0123456789ABCDEF> "
                "<0123456789ABCDEF0123456789ABCDEF>]";
        }
        const std::size_t xref = out.size();
        out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t offset : offsets) {
            const std::string digits = std::to_string(offset);
            out += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
        }
        out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R" +
               trailerExtra + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return out;
    }

private:
    static std::string number(double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) {
            text.pop_back();
        }
        return text;
    }

    std::vector<std::string> pages_{1};
    std::size_t repeat_ = 0;
    std::size_t contentRepeats_ = 1;
    bool locked_ = false;
};

} // namespace bench
