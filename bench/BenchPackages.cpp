// SPDX-License-Identifier: GPL-3.0-or-later
// Extraction of one generated document of about 2,000,000 characters as .docx, as .odt and as
// plain text (readFileBytes + decodeDocumentBytes + lfLineEnds): the time of a read and
// the peak memory of a process that does nothing else.
//
//   bench_packages [FOLDER] [RUNS]     default: a temporary folder, 5 runs per format
//
// Each format is read in a fresh process of its own, so its peak resident size (VmHWM)
// is that format's alone; the row "none" is such a process that reads nothing. The time is the
// median of the runs.
#include "bench/TextGenerator.h"
#include "bench/ZipWriter.h"

#include "formats/PackageText.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds one text, wraps its lines in three file forms, checks that the readers agree on them, and
// then times each form. The same program plays two parts: the parent writes the files and prints
// the table, while a child started with --measure reads one file and prints a single line of
// figures. That line travels through a pipe and is parsed back into a Measure. The documents must
// exist and have passed the comparison before the first child starts. Failures in either part end
// as an exception caught in main and exit code 1.
constexpr std::size_t DocumentChars = 2'000'000;

// Works byte by byte on the input and never looks at its own output, so an ampersand it has just
// written is not escaped again. UTF-8 sequences pass through unchanged. The three bytes a<b become
// six. Quotes stay as they are, which is enough for element text but not for attribute values.
std::string escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The line breaks are dropped and empty lines are kept. A break at the very end adds no extra
// empty line: "a\n\nb\n" gives "a", "" and "b". Empty text gives no lines.
std::vector<std::string> cutLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a further break, end is npos and the count is huge; substr cuts it to what is
        // left.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::string wordDocument(const std::vector<std::string>& lines) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document xmlns:w=\""
                      "http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (const std::string& line : lines) {
        // One paragraph per line. Without xml:space="preserve", a reader may drop spaces at the
        // ends of the run.
        xml += "<w:p><w:r><w:t xml:space=\"preserve\">" + escapeXml(line) + "</w:t></w:r></w:p>";
    }
    return xml + "</w:body></w:document>";
}

std::string openDocumentContent(const std::vector<std::string>& lines) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
                      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
                      "<office:body><office:text>";
    for (const std::string& line : lines) {
        xml += "<text:p>" + escapeXml(line) + "</text:p>";
    }
    return xml + "</office:text></office:body></office:document-content>";
}

// All three files come from the same vector of lines, which is what lets main demand identical
// text from their readers. The folder must already exist.
void writeDocuments(const std::string& folder) {
    textgen::EnglishOptions options;
    options.lineEnd = textgen::LineEnd::Lf;
    const std::string text = textgen::englishText(DocumentChars, options);
    const std::vector<std::string> lines = cutLines(text);
    platform::writeLines(folder + "/document.txt", lines);
    bench::writeZip(
        folder + "/document.docx",
        {{"[Content_Types].xml",
          "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/"
          "2006/content-types\"/>"},
         {"_rels/.rels",
          "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/"
          "package/2006/relationships\"><Relationship Id=\"r1\" Type=\"http://schemas."
          "openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
          "Target=\"word/document.xml\"/></Relationships>"},
         {"word/document.xml", wordDocument(lines)}});
    // The OpenDocument format wants the mimetype entry first in the archive, so keep this order.
    bench::writeZip(
        folder + "/document.odt",
        {{"mimetype", "application/vnd.oasis.opendocument.text"},
         {"META-INF/manifest.xml",
          "<?xml version=\"1.0\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:"
          "opendocument:xmlns:manifest:1.0\"/>"},
         {"content.xml", openDocumentContent(lines)}});
}

std::string readPlain(const std::string& path) {
    return platform::lfLineEnds(platform::decodeDocumentBytes(platform::readFileBytes(path)));
}

struct Measure {
    double medianMs = 0;
    // In KiB as the kernel reports it; -1 if the child found no VmHWM line.
    long peakKiB = 0;
    std::size_t textBytes = 0;
};

// A format other than the three known ones gives empty text without touching the path, so
// document.none need not exist.
std::string readAs(const std::string& format, const std::string& path) {
    if (format == "txt") {
        return readPlain(path);
    }
    if (format == "docx") {
        return platform::readPackageText(path, platform::PackageKind::WordDocument);
    }
    if (format == "odt") {
        return platform::readPackageText(path, platform::PackageKind::OpenDocumentText);
    }
    return {}; // "none": what a fresh process holds before it reads anything
}

// The peak resident size of this process image (it starts afresh at exec, unlike ru_maxrss).
long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    // Stays -1 when the status file cannot be opened or holds no matching line.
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

// The measuring process: reads the file runs times and prints the median time and text size.
int measureHere(const std::string& format, const std::string& path, int runs) {
    std::vector<double> times;
    std::size_t size = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // The text is a temporary that dies at the end of this statement. Its release is therefore
        // part of the measured time, and two runs' texts are never held at once.
        size = readAs(format, path).size();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    // With 5 runs this is index 2, the third smallest; with 4 runs it is also index 2, the upper
    // of the two middle values. The peak is read after the last run, so it covers them all. The
    // field order must match the sscanf in measure.
    std::printf("%f %zu %ld\n", times[times.size() / 2], size, peakResidentKiB());
    return 0;
}

// Runs the reader in a fresh process (this program again), so that its peak resident size
// holds nothing of the parent's.
Measure measure(const std::string& format, const std::string& path, int runs) {
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Made before the fork, so the child only has to rearrange descriptors and exec.
    const std::string runsText = std::to_string(runs);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        ::execl("/proc/self/exe", "bench_packages", "--measure", format.c_str(), path.c_str(),
                runsText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[256];
    ssize_t n = 0;
    // The read returns 0 only when no write end is open any more, which is why the parent closes
    // its own copy first; otherwise this loop would never end. Draining the pipe before waitpid
    // also means the child cannot be stuck on a full pipe.
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Measure m;
    // A failed exec shows up here as status 127, an exception in the child as 1. An answer with
    // fewer than three figures is refused as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(answer.c_str(), "%lf %zu %ld", &m.medianMs, &m.textBytes, &m.peakKiB) != 3) {
        throw std::runtime_error("the measuring process failed for " + format);
    }
    return m;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Must come before the folder handling, or the child would take "--measure" for a folder
        // name and write documents itself.
        if (argc == 5 && std::string_view(argv[1]) == "--measure") {
            return measureHere(argv[2], argv[3], std::max(1, std::atoi(argv[4])));
        }
        std::filesystem::path folder;
        bool temporary = argc < 2;
        if (temporary) {
            // mkdtemp replaces the six X in place, so the string holds the real name only after
            // the call.
            std::string pattern = std::filesystem::temp_directory_path() / "proselyn-bench-XXXXXX";
            if (::mkdtemp(pattern.data()) == nullptr) {
                throw std::runtime_error("cannot create a temporary folder");
            }
            folder = pattern;
        } else {
            folder = argv[1];
            std::filesystem::create_directories(folder);
        }
        // atoi gives 0 for text that is no number, so such an argument means one run.
        const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
        writeDocuments(folder);
        const std::string base = folder.string() + "/document.";

        // The three forms must give the same text, or the figures compare different work.
        const std::string plain = readPlain(base + "txt");
        if (platform::readPackageText(base + "docx", platform::PackageKind::WordDocument) !=
                plain ||
            platform::readPackageText(base + "odt", platform::PackageKind::OpenDocumentText) !=
                plain) {
            throw std::runtime_error("the package readers do not give the plain text");
        }
        std::printf("%-6s %12s %10s %12s %14s\n", "format", "file bytes", "median ms", "peak KiB",
                    "text bytes");
        // Each name serves as the format for readAs and as the file extension.
        for (const std::string format : {"none", "txt", "docx", "odt"}) {
            const std::string path = base + format;
            const Measure m = measure(format, path, runs);
            std::printf("%-6s %12ju %10.1f %12ld %14zu\n", format.c_str(),
                        static_cast<std::uintmax_t>(
                            format == "none" ? 0 : std::filesystem::file_size(path)),
                        m.medianMs, m.peakKiB, m.textBytes);
        }
        // A folder named on the command line stays, with its documents.
        if (temporary) {
            std::filesystem::remove_all(folder);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_packages: %s\n", error.what());
        return 1;
    }
    return 0;
}
