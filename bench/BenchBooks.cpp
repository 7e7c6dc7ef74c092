// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a book of 300 pages as PDF, EPUB and Markdown, and hostile documents of the three
// kinds: the time of a read (blocks and classic text, as a measurement asks) and the peak
// memory of a process that does nothing else. A hostile document is refused or read within
// the bounds; the row says which.
//
//   bench_books [RUNS [NAME...]]     default: 3 runs a document, the median time; every
//                                    document, or those named
#include "bench/BenchFolder.h"
#include "bench/PdfWriter.h"
#include "bench/TextGenerator.h"
#include "bench/ZipWriter.h"

#include "formats/DocumentText.h"
#include "system/FileError.h"
#include "system/TextFile.h"

#include <zlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int BookPages = 300;
constexpr int LinesPerPage = 50;

// The lines come without their line breaks, and an empty line stays in the list as an empty
// string, which the PDF and EPUB writers below treat as a paragraph gap.
std::vector<std::string> bookLines() {
    textgen::EnglishOptions options;
    options.lineEnd = textgen::LineEnd::Lf;
    // The length asked for allows 60 characters a line: 300 * 50 * 60 = 900,000.
    const std::string text =
        textgen::englishText(static_cast<std::size_t>(BookPages * LinesPerPage * 60), options);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further line break find gives npos, which min turns into the end of the text;
        // start then lies one past the end and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Lines go on a page at y = 80, 92 and so on up to 680. The line that would fall on 692 first puts
// the number on the full page, opens a new one and starts again at 80.
std::string bookPdf(const std::vector<std::string>& lines) {
    bench::PdfWriter pdf;
    int page = 1;
    double y = 80;
    for (const std::string& line : lines) {
        if (y > 80 + 12 * LinesPerPage) {
            pdf.text(300, 760, std::to_string(page++), 10);
            pdf.newPage();
            y = 80;
        }
        // An empty line draws nothing but still moves y by 12, which leaves a visible gap between
        // paragraphs.
        if (!line.empty()) {
            pdf.text(bench::PdfWriter::Margin, y, line, 10);
        }
        y += 12;
    }
    // The loop numbers a page only when another one follows, so the last page gets its number
    // here.
    pdf.text(300, 760, std::to_string(page), 10);
    return pdf.bytes();
}

// Enough for text between tags, where only these two characters would start markup; quotes stay as
// they are, so the result does not suit an attribute value.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    }
    return out;
}

// Chapters, manifest and spine grow in the same loop, so that each chapter's id and file name
// agree in all three. The package file comes last because it needs the finished manifest and
// spine; mimetype comes first, where the EPUB container format wants it.
void writeBookEpub(const std::string& path, const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> parts = {
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml",
         "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
         "<rootfile full-path=\"book.opf\" media-type=\"application/oebps-package+xml\"/>"
         "</rootfiles></container>"}};
    std::string manifest;
    std::string spine;
    constexpr std::size_t Chapters = 30;
    // The added one makes up for the division rounding down, so no line is left over: 15,000 lines
    // give 501 a chapter, and the thirtieth takes the remaining 471. With few lines the last
    // chapters have a heading and no text.
    const std::size_t perChapter = lines.size() / Chapters + 1;
    for (std::size_t c = 0; c < Chapters; ++c) {
        std::string body = "<h1>Chapter " + std::to_string(c + 1) + "</h1><p>";
        for (std::size_t i = c * perChapter; i < std::min(lines.size(), (c + 1) * perChapter);
             ++i) {
            // An empty line ends the paragraph and opens the next. Other lines keep a line break,
            // without which the last word of one would run into the first of the next.
            body += lines[i].empty() ? "</p>\n<p>" : escapeXml(lines[i]) + "\n";
        }
        const std::string name = "c" + std::to_string(c) + ".xhtml";
        parts.push_back({name, "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t"
                               "</title></head><body>" +
                                   body + "</p></body></html>"});
        manifest += "<item id=\"c" + std::to_string(c) + "\" href=\"" + name +
                    "\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"c" + std::to_string(c) + "\"/>";
    }
    parts.push_back({"book.opf", "<package xmlns=\"http://www.idpf.org/2007/opf\"><manifest>" +
                                     manifest + "</manifest><spine>" + spine +
                                     "</spine></package>"});
    bench::writeZip(path, parts);
}

// A spine of a million items, all naming one chapter.
void writeLongSpineEpub(const std::string& path) {
    // Each entry takes 20 bytes, so the spine alone comes to 20 MB while the chapter is stored
    // once.
    std::string spine;
    for (int i = 0; i < 1'000'000; ++i) {
        spine += "<itemref idref=\"c\"/>";
    }
    bench::writeZip(path,
                    {{"META-INF/container.xml",
                      "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
                      "<rootfiles><rootfile full-path=\"book.opf\"/></rootfiles></container>"},
                     {"book.opf", "<package xmlns=\"http://www.idpf.org/2007/opf\"><manifest><item "
                                  "id=\"c\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/>"
                                  "</manifest><spine>" +
                                      spine + "</spine></package>"},
                     {"c.xhtml", "<p>A chapter.</p>"}});
}

// Gives a zlib stream, the form that the PDF filter FlateDecode reads.
std::string deflated(const std::string& data) {
    // compressBound gives the largest size the result can have. compress2 replaces it with the
    // size really used, and the string is cut to that below.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  9) != Z_OK) {
        throw std::runtime_error("compress failed");
    }
    out.resize(size);
    return out;
}

// A PDF of objects numbered from 1 as given, the first the catalog.
std::string pdfOf(const std::vector<std::string>& objects) {
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object's header is added, because the cross-reference
        // table must point at the object number itself.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    // Entry 0 is the head of the free list that the format asks for, so the table counts one entry
    // more than there are objects.
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // The format fixes an entry at 20 bytes: ten digits, a blank, five digits, a blank, the
        // letter n, a blank and the line break. The blank before the line break is part of that
        // count.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    return out + "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

// A content stream that inflates to 1 GiB of blanks and a little text, named times over as the
// page's contents.
std::string streamBombPdf(const std::string& blanks, int times) {
    // blanks arrives already compressed, and /Length counts those compressed bytes. The stream is
    // object 4 by its place in the list below, so the list's order must match the references. With
    // times at 32 the file still holds one copy, but a reader that inflates it at each mention
    // would go through 32 GiB.
    std::string contents = "[";
    for (int i = 0; i < times; ++i) {
        contents += "4 0 R ";
    }
    return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << "
                  "/F1 5 0 R >> >> /Contents " +
                      contents + "] >>",
                  "<< /Length " + std::to_string(blanks.size()) +
                      " /Filter /FlateDecode >>\nstream\n" + blanks + "\nendstream",
                  "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>"});
}

// A page tree whose node is its own kid, and a page whose contents name themselves.
std::string referenceLoopPdf() {
    // Object 2 lists itself before the real page, object 3, so a reader that follows kids without
    // noting where it has been would never reach the page.
    return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>",
                  "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 3 0 R >>"});
}

// VmHWM belongs to the address space, which exec starts afresh, so the memory the parent used to
// build the documents does not count. The result is -1 when the line cannot be read.
long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long kib = -1;
    char line[256];
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) {
            break;
        }
    }
    if (status != nullptr) {
        std::fclose(status);
    }
    return kib;
}

// The processor time of this process and of the PDF reader processes it waited for, in ms.
double cpuMs() {
    // A child counts only once it has ended and been waited for. The totals run from the start of
    // the process, so a caller takes the difference of two calls.
    double ms = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        ::getrusage(who, &usage);
        for (const timeval& time : {usage.ru_utime, usage.ru_stime}) {
            // User and system time are added up for both groups; 2 s and 500,000 microseconds make
            // 2,500 ms.
            ms += 1000.0 * static_cast<double>(time.tv_sec) + time.tv_usec / 1000.0;
        }
    }
    return ms;
}

// The measuring process: the median time of the reads, the peak memory of this process and of
// the largest PDF reader process it started, and what the read gave (blocks) or the reason it
// was refused.
int measureHere(const std::string& path, int runs) {
    // runs must be at least 1, which main sees to, as the medians are read from these lists.
    // outcome keeps what the last run gave.
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::string outcome;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuMs();
        try {
            const auto read = readDocument(path, 0, BlockReading::Read);
            // One block a line.
            const std::size_t blocks =
                read && !read->blockText.empty()
                    ? static_cast<std::size_t>(
                          std::count(read->blockText.begin(), read->blockText.end(), '\n')) +
                          1
                    : 0;
            // The blocks are one more than the line breaks between them: two breaks make three
            // blocks, while an empty text or no result makes 0.
            outcome = std::to_string(blocks) + " blocks";
        } catch (const platform::FileError& error) {
            outcome = error.what();
            // Only what follows the first ": " is kept, so a message "A: B" shows as "refused: B".
            // An exception of another type is not caught here; it ends the process, and the parent
            // marks the row as crashed.
            outcome = "refused: " + outcome.substr(outcome.find(": ") + 2);
        }
        // A refused read is timed like one that succeeds, so the row also shows how long the
        // refusal took.
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        cpuTimes.push_back(cpuMs() - cpuStart);
    }
    // Each list is sorted by itself, so the two medians may come from different runs. Of 3 runs
    // the middle one is taken, of 4 the upper of the two in the middle.
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    // Linux gives ru_maxrss in KiB, the unit of VmHWM, so the two columns compare directly. It
    // stays 0 when no child process was waited for.
    rusage readers{};
    ::getrusage(RUSAGE_CHILDREN, &readers);
    // The processor time beside the wall time: on a busy machine the second says little.
    std::printf("| %.1f | %.1f | %ld | %ld | %s |\n", times[times.size() / 2],
                cpuTimes[cpuTimes.size() / 2], peakResidentKiB(), readers.ru_maxrss,
                outcome.substr(0, 90).c_str());
    return 0;
}

// Each document is read in a fresh process (this program again), so that its peak resident
// size holds nothing of the parent's.
void measure(const std::string& name, const std::string& path, int runs) {
    // The parent prints the first cell of the row and the child the others, on the same output.
    std::printf("| %s ", name.c_str());
    // The name must be out before the child writes; left in the parent's buffer, it would appear
    // after the figures.
    std::fflush(stdout);
    const std::string runsText = std::to_string(runs);
    // The four arguments match what main tests for its measuring mode. If exec fails, _exit leaves
    // at once, without running exit handlers or writing out buffers copied from the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/proc/self/exe", "bench_books", "--measure", path.c_str(), runsText.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that dies has not finished its row, so the parent fills the remaining five cells. A
    // failed exec, status 127, ends up here as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("| crashed | | | | |\n");
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Tested before anything is generated, so that the measuring process carries none of the
    // documents built below in its peak memory.
    if (argc == 4 && std::string(argv[1]) == "--measure") {
        return measureHere(argv[2], std::max(1, std::atoi(argv[3])));
    }
    // atoi makes 0 of a word that is not a number, and max turns that into 1 run, so RUNS must be
    // given whenever names follow.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const BenchFolder folder;
    const std::vector<std::string> lines = bookLines();

    std::string markdown;
    for (const std::string& line : lines) {
        markdown += line + "\n";
    }
    std::string nestedQuotes;
    std::string nestedLists;
    // Both strings grow by two bytes a round, so one test serves both: they end at 10,000,000
    // bytes, which is 5,000,000 levels of nesting on one line.
    while (nestedQuotes.size() < 10'000'000) {
        nestedQuotes += "> ";
        nestedLists += "- ";
    }
    const std::string book = bookPdf(lines);
    bench::PdfWriter emptyPages;
    emptyPages.repeatLastPage(100'000);
    bench::PdfWriter crowded;
    std::string objects;
    // Each round is a text object of its own that sets font and position again, so the page gets a
    // million pieces lying on the same spot.
    for (int i = 0; i < 1'000'000; ++i) {
        objects += "BT /F1 8 Tf 72 700 Td (x) Tj ET\n";
    }
    crowded.raw(objects);
    // The text stands after the 1,073,741,824 blanks, so a reader comes to "Boom" only by
    // inflating the whole stream. It is compressed once here and used for both bomb files.
    const std::string bomb =
        deflated(std::string(1u << 30, ' ') + "BT /F1 12 Tf 72 700 Td (Boom) Tj ET");
    bench::PdfWriter locked;
    locked.text(72, 100, "Secret.");
    locked.lock();

    // The truncated book keeps its first half and so loses its end, where a PDF has its trailer
    // and the position of its cross-reference table.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"book.pdf", book},
        {"book.md", markdown},
        {"nested-quotes.md", nestedQuotes + "deep\n"},
        {"nested-lists.md", nestedLists + "deep\n"},
        {"empty-pages.pdf", emptyPages.bytes()},
        {"crowded-page.pdf", crowded.bytes()},
        {"stream-bomb.pdf", streamBombPdf(bomb, 1)},
        {"stream-bomb-32.pdf", streamBombPdf(bomb, 32)},
        {"reference-loop.pdf", referenceLoopPdf()},
        {"truncated.pdf", book.substr(0, book.size() / 2)},
        {"locked.pdf", locked.bytes()},
    };
    std::printf("| document | ms | cpu ms | peak KiB | reader peak KiB | outcome |\n"
                "|---|---|---|---|---|---|\n");
    // All the documents are written, even when only some are named to be measured.
    for (const auto& [name, bytes] : files) {
        platform::writeBytes(folder.file(name), bytes);
    }
    writeBookEpub(folder.file("book.epub"), lines);
    writeLongSpineEpub(folder.file("long-spine.epub"));
    // Names start at the third argument. The min keeps the range valid when the program gets no
    // arguments: both ends are then argv + 1, and the list is empty.
    const std::vector<std::string> chosen(argv + std::min(argc, 2), argv + argc);
    // This list sets the order of the rows, and its names must match the files written above; a
    // new document has to be added in both places.
    for (const char* name :
         {"book.pdf", "book.epub", "book.md", "nested-quotes.md", "nested-lists.md",
          "empty-pages.pdf", "crowded-page.pdf", "stream-bomb.pdf", "stream-bomb-32.pdf",
          "reference-loop.pdf", "truncated.pdf", "locked.pdf", "long-spine.epub"}) {
        // No names given means every document. A name that matches none of the list adds no row
        // and no message.
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end()) {
            measure(name, folder.file(name), runs);
        }
    }
    return 0;
}
