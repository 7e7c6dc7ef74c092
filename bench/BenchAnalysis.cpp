// SPDX-License-Identifier: GPL-3.0-or-later
// Per-step benchmarks of the document analysis at 0.5, 1, 2 and 4 million characters: the
// one-byte-per-character view of UTF-8 text, the statistics pass, the HTML cleanup, the word lists
// (also on text where every word is new), the occurrence search, and the whole measurement of a
// document file.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "analysis/ClassicText.h"
#include "analysis/MeasureDocument.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "bench/BenchFolder.h"
#include "bench/TextGenerator.h"
#include "formats/HtmlText.h"
#include "system/TextFile.h"

namespace {

constexpr std::int64_t Sizes[] = {500'000, 1'000'000, 2'000'000, 4'000'000};
constexpr std::uint64_t Seed = 42;
constexpr std::int32_t NoLimit = std::numeric_limits<std::int32_t>::max();
// The statistics pass stops eleven characters before the end; a document read from a file
// carries ten blanks behind its last line break for that reason.
constexpr std::string_view BlankTail = "          ";

// The generated documents, made once for every size before any benchmark runs.
struct Corpus {
    std::map<std::int64_t, std::string> english; // CR LF lines, as a measured text has them
    std::map<std::int64_t, std::string> html;
    std::map<std::int64_t, std::string> adversarial;

    Corpus() {
        for (const std::int64_t size : Sizes) {
            const auto chars = static_cast<std::size_t>(size);
            textgen::EnglishOptions options;
            options.seed = Seed;
            english[size] = textgen::englishText(chars, options);
            html[size] = textgen::htmlText(chars, options);
            adversarial[size] = textgen::adversarialText(chars, Seed, textgen::LineEnd::CrLf);
        }
    }
};

void finish(benchmark::State& state, std::int64_t size) {
    state.SetBytesProcessed(state.iterations() * size);
    state.SetComplexityN(size);
}

// The classic view of English in UTF-8: all ASCII (one look, no copy), and with every
// twentieth "e" an "\u00E9" (converted in place).
void classicViewStep(benchmark::State& state, const Corpus& corpus, bool accented) {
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
    const std::string document = corpus.english.at(size) + std::string(BlankTail);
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

void occurrencesOf(benchmark::State& state, const Corpus& corpus, std::string_view word) {
    const std::int64_t size = state.range(0);
    const std::string& text = corpus.english.at(size);
    for (auto _ : state) {
        std::vector<OccurrenceLine> lines = findOccurrences(text, word, NoLimit);
        benchmark::DoNotOptimize(lines);
    }
    finish(state, size);
}

// Read, decode, cut into lines and measure; with the word lists as the window and
// proselyn-scan --json ask for them, or the figures alone as Compare Documents does.
void measureFile(benchmark::State& state, const BenchFolder& folder,
                 const std::map<std::int64_t, std::string>& texts, std::string_view name,
                 bool wordLists) {
    const std::int64_t size = state.range(0);
    const std::string path = folder.file(name);
    platform::writeText(path, texts.at(size));
    for (auto _ : state) {
        DocumentMeasurement measurement = measureDocument(path, {.wordLists = wordLists});
        benchmark::DoNotOptimize(measurement);
    }
    finish(state, size);
}

benchmark::internal::Benchmark* sized(benchmark::internal::Benchmark* b) {
    for (const std::int64_t size : Sizes) {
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

    sized(benchmark::RegisterBenchmark("ClassicText/ascii", classicViewStep, std::cref(corpus),
                                       false));
    sized(benchmark::RegisterBenchmark("ClassicText/accented", classicViewStep, std::cref(corpus),
                                       true));
    sized(benchmark::RegisterBenchmark("ComputeStatistics", statistics, std::cref(corpus)));
    sized(benchmark::RegisterBenchmark("StripHtml", cleanHtml, std::cref(corpus)));
    sized(benchmark::RegisterBenchmark("ComputeWordLists/english", wordListsOf,
                                       std::cref(corpus.english)));
    sized(benchmark::RegisterBenchmark("ComputeWordLists/adversarial", wordListsOf,
                                       std::cref(corpus.adversarial)));
    // A word on most lines (much output) and a word on none (every line searched in full).
    sized(benchmark::RegisterBenchmark("FindOccurrences/frequent", occurrencesOf, std::cref(corpus),
                                       std::string_view("the")));
    sized(benchmark::RegisterBenchmark("FindOccurrences/absent", occurrencesOf, std::cref(corpus),
                                       std::string_view("zyzzyva")));
    sized(benchmark::RegisterBenchmark("MeasureDocument/txt", measureFile, std::cref(folder),
                                       std::cref(corpus.english), std::string_view("doc.txt"),
                                       false));
    sized(benchmark::RegisterBenchmark("MeasureDocument/htm", measureFile, std::cref(folder),
                                       std::cref(corpus.html), std::string_view("doc.htm"), false));
    sized(benchmark::RegisterBenchmark("MeasureDocument/txt-with-lists", measureFile,
                                       std::cref(folder), std::cref(corpus.english),
                                       std::string_view("doc.txt"), true));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
