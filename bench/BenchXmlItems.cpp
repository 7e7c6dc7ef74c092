// SPDX-License-Identifier: GPL-3.0-or-later
// A .docx whose main part holds one very large item (an attribute value, a comment or an
// element name of 4 to 200 MiB) in an otherwise ordinary document. The XML parser once read
// such an item again from its start for every 64 KiB it was given: 200 MiB took minutes.
// Reading should cost time linear in the size, as the bytes per second show. "peakMiB" is the
// process's peak resident size during the reads (reset before them).
//
//   bench_xml_items [--benchmark_filter=attribute] ...
//
// The packages are written at run time into a temporary folder (a 200 MiB item deflates to
// about 200 KiB) and removed at the end. With "--benchmark_min_time=0.1" each size runs
// about once.

#include "bench/BenchFolder.h"
#include "bench/ZipWriter.h"

#include "formats/PackageText.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Item { AttributeValue, Comment, ElementName };

constexpr std::int64_t MiB = 1024 * 1024;

// The item sits in the first paragraph, which reads "Before" whatever the item is.
std::string mainPart(Item item, std::size_t bytes) {
    const std::string filler(bytes, 'x');
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document xmlns:w=\"http://"
                      "schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p>";
    switch (item) {
    case Item::AttributeValue:
        xml += "<w:r w:rsidR=\"" + filler + "\"><w:t>Before</w:t></w:r>";
        break;
    case Item::Comment:
        xml += "<w:r><w:t>Before</w:t></w:r><!--" + filler + "-->";
        break;
    case Item::ElementName:
        xml += "<w:r><w:t>Before</w:t></w:r><w:" + filler + "/>";
        break;
    }
    return xml + "</w:p><w:p><w:r><w:t>After</w:t></w:r></w:p></w:body></w:document>";
}

void writeDocument(const std::string& path, Item item, std::size_t bytes) {
    bench::writeZip(
        path, {{"[Content_Types].xml",
                "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/"
                "2006/content-types\"/>"},
               {"_rels/.rels",
                "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/"
                "package/2006/relationships\"><Relationship Id=\"r1\" Type=\"http://schemas."
                "openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                "Target=\"word/document.xml\"/></Relationships>"},
               {"word/document.xml", mainPart(item, bytes)}});
}

// In a child process, so that the item's text and its deflating leave nothing in the memory
// of the process that reads.
void writeDocumentApart(const std::string& path, Item item, std::size_t bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            writeDocument(path, item, bytes);
            ::_exit(0);
        } catch (...) {
            ::_exit(1);
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Linux keeps the peak resident size from here on anew (clear_refs "5").
void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        long kib = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kib) == 1) {
            return static_cast<double>(kib) / 1024.0;
        }
    }
    return -1;
}

void readLargeItem(benchmark::State& state, Item item) {
    const BenchFolder folder;
    const std::string path = folder.file("item.docx");
    const auto bytes = static_cast<std::size_t>(state.range(0) * MiB);
    writeDocumentApart(path, item, bytes);
    resetPeakResident();
    for (auto _ : state) {
        const std::string text =
            platform::readPackageText(path, platform::PackageKind::WordDocument);
        if (text != "Before\r\nAfter\r\n") {
            state.SkipWithError("the document did not read as written");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["peakMiB"] = peakResidentMiB();
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const std::int64_t mib : {4, 8, 16, 32, 64, 128, 200}) {
        b->Arg(mib);
    }
    b->ArgName("MiB")->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

BENCHMARK_CAPTURE(readLargeItem, attribute, Item::AttributeValue)->Apply(sizes);
BENCHMARK_CAPTURE(readLargeItem, comment, Item::Comment)->Apply(sizes);
BENCHMARK_CAPTURE(readLargeItem, name, Item::ElementName)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
