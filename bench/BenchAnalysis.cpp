// Per-step benchmarks of the document analysis at 0.5, 1, 2 and 4 million characters: the
// one-byte-per-character view of UTF-8 text, the statistics pass, the HTML cleanup, the word lists
// (also on text where every word is new), the occurrence listing, and the whole scan of a document
// file.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "analysis/ClassicText.h"
#include "analysis/DocumentAnalysis.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "bench/BenchFolder.h"
#include "bench/TextGenerator.h"
#include "formats/HtmlText.h"
#include "system/TextFile.h"

namespace {

constexpr std::int64_t kSizes[] = {500'000, 1'000'000, 2'000'000, 4'000'000};
constexpr std::uint64_t kSeed = 42;
constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();
// The statistics pass stops eleven characters before the end; a document read from a file
// carries ten blanks behind its last line break for that reason.
constexpr std::string_view kBlankTail = "          ";

// The generated documents, made once for every size before any benchmark runs.
struct Corpus {
    std::map<std::int64_t, std::string> english; // CR LF lines, as the working copy holds them
    std::map<std::int64_t, std::string> html;
    std::map<std::int64_t, std::string> adversarial;
    std::map<std::int64_t, platform::Lines> englishLines;

    Corpus() {
        for (const std::int64_t size : kSizes) {
            const auto chars = static_cast<std::size_t>(size);
            textgen::EnglishOptions options;
            options.seed = kSeed;
            english[size] = textgen::englishText(chars, options);
            html[size] = textgen::htmlText(chars, options);
            adversarial[size] = textgen::adversarialText(chars, kSeed, textgen::LineEnd::CrLf);
            englishLines[size] = platform::splitLines(english[size]);
        }
    }
};

void finish(benchmark::State& state, std::int64_t size) {
    state.SetBytesProcessed(state.iterations() * size);
    state.SetComplexityN(size);
}

// The classic view of English in UTF-8: all ASCII (one look, no copy), and with every
// twentieth "e" an "\u00E9" (converted in place).
void classicView(benchmark::State& state, const Corpus& corpus, bool accented) {
    const std::int64_t size = state.range(0);
    std::string utf8 = corpus.english.at(size);
    if (accented) {
        std::string withAccents;
        std::size_t es = 0;
        for (const char c : utf8) {
            withAccents +=
                (c == 'e' && ++es % 20 == 0) ? std::string_view("\u00E9") : std::string_view(&c, 1);
        }
        utf8 = std::move(withAccents);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = utf8;
        state.ResumeTiming();
        text = classicText(std::move(text));
        benchmark::DoNotOptimize(text);
    }
    finish(state, size);
}

void statistics(benchmark::State& state, const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    const std::string document = corpus.english.at(size) + std::string(kBlankTail);
    for (auto _ : state) {
        TextStatistics record = computeStatistics(document, true);
        benchmark::DoNotOptimize(record);
    }
    finish(state, size);
}

void cleanHtml(benchmark::State& state, const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    const std::string& page = corpus.html.at(size);
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = page;
        state.ResumeTiming();
        stripHtml(text);
        benchmark::DoNotOptimize(text);
    }
    finish(state, size);
}

void wordListsOf(benchmark::State& state, const std::map<std::int64_t, std::string>& texts) {
    const std::int64_t size = state.range(0);
    const std::string& text = texts.at(size);
    for (auto _ : state) {
        WordLists lists = computeWordLists(text);
        benchmark::DoNotOptimize(lists);
    }
    finish(state, size);
}

// The step as the main window runs it: read the working copy back, then count.
void wordFrequencyFromFile(benchmark::State& state, const BenchFolder& folder,
                           const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    DocumentAnalysis analysis(folder.file(WorkingCopyName));
    platform::writeText(analysis.workingCopyPath(), corpus.english.at(size));
    for (auto _ : state) {
        analysis.buildWordFrequency();
        benchmark::DoNotOptimize(analysis.wordListAtoZ());
    }
    finish(state, size);
}

void occurrencesOf(benchmark::State& state, const Corpus& corpus, std::string_view word) {
    const std::int64_t size = state.range(0);
    const platform::Lines& lines = corpus.englishLines.at(size);
    for (auto _ : state) {
        std::string text = computeOccurrenceText(lines, word, kNoLimit);
        benchmark::DoNotOptimize(text);
    }
    finish(state, size);
}

void occurrencesFromFile(benchmark::State& state, const BenchFolder& folder, const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    DocumentAnalysis analysis(folder.file(WorkingCopyName));
    platform::writeText(analysis.workingCopyPath(), corpus.english.at(size));
    for (auto _ : state) {
        analysis.findOccurrences("the", kNoLimit);
        benchmark::DoNotOptimize(analysis.occurrenceText());
    }
    finish(state, size);
}

// Read, decode, cut into lines, write the working copy and run the statistics pass.
void scanFile(benchmark::State& state, const BenchFolder& folder,
              const std::map<std::int64_t, std::string>& texts, std::string_view name) {
    const std::int64_t size = state.range(0);
    const std::string path = folder.file(name);
    platform::writeText(path, texts.at(size));
    DocumentAnalysis analysis(folder.file(WorkingCopyName));
    for (auto _ : state) {
        analysis.scanDocument(path);
        benchmark::DoNotOptimize(analysis.statistics());
    }
    finish(state, size);
}

benchmark::internal::Benchmark* sized(benchmark::internal::Benchmark* b) {
    for (const std::int64_t size : kSizes) {
        b->Arg(size);
    }
    return b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

int main(int argc, char** argv) {
    // By default glibc serves blocks above a moving threshold with fresh mappings and hands
    // freed memory back, so a step on 2 million characters would pay a page fault per 4 KiB
    // in every round while one on 1 million reuses its memory. Keeping all blocks on the heap
    // makes every size measure the same thing, the work of the step; what fresh memory costs
    // shows in the whole-process figures of compare.sh.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const BenchFolder folder;
    const Corpus corpus;

    sized(benchmark::RegisterBenchmark("ClassicText/ascii", classicView, std::cref(corpus), false));
    sized(
        benchmark::RegisterBenchmark("ClassicText/accented", classicView, std::cref(corpus), true));
    sized(benchmark::RegisterBenchmark("ComputeStatistics", statistics, std::cref(corpus)));
    sized(benchmark::RegisterBenchmark("StripHtml", cleanHtml, std::cref(corpus)));
    sized(benchmark::RegisterBenchmark("ComputeWordLists/english", wordListsOf,
                                       std::cref(corpus.english)));
    sized(benchmark::RegisterBenchmark("ComputeWordLists/adversarial", wordListsOf,
                                       std::cref(corpus.adversarial)));
    sized(benchmark::RegisterBenchmark("BuildWordFrequency", wordFrequencyFromFile,
                                       std::cref(folder), std::cref(corpus)));
    // A word on most lines (much output) and a word on none (every line searched in full).
    sized(benchmark::RegisterBenchmark("ComputeOccurrenceText/frequent", occurrencesOf,
                                       std::cref(corpus), std::string_view("the")));
    sized(benchmark::RegisterBenchmark("ComputeOccurrenceText/absent", occurrencesOf,
                                       std::cref(corpus), std::string_view("zyzzyva")));
    sized(benchmark::RegisterBenchmark("FindOccurrences", occurrencesFromFile, std::cref(folder),
                                       std::cref(corpus)));
    sized(benchmark::RegisterBenchmark("ScanDocument/txt", scanFile, std::cref(folder),
                                       std::cref(corpus.english), std::string_view("doc.txt")));
    sized(benchmark::RegisterBenchmark("ScanDocument/htm", scanFile, std::cref(folder),
                                       std::cref(corpus.html), std::string_view("doc.htm")));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
