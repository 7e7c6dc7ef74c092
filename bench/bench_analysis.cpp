// Per-step benchmarks of the document analysis at 0.5, 1, 2 and 4 million characters: the
// statistics pass, the HTML cleanup, the word lists (also on text where every word is new),
// the occurrence listing, and the whole scan of a document file.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "analysis/Proselyn_Funcs01.h"
#include "bench/BenchFolder.h"
#include "bench/textgen.h"
#include "platform/core/TextFile.h"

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
            english[size] = textgen::EnglishText(chars, options);
            html[size] = textgen::HtmlText(chars, options);
            adversarial[size] = textgen::AdversarialText(chars, kSeed, textgen::LineEnd::CrLf);
            englishLines[size] = platform::SplitLines(english[size]);
        }
    }
};

void Finish(benchmark::State& state, std::int64_t size) {
    state.SetBytesProcessed(state.iterations() * size);
    state.SetComplexityN(size);
}

// The pass rewrites its text, so every round gets a fresh copy outside the timed part.
void Statistics(benchmark::State& state, const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    const std::string document = corpus.english.at(size) + std::string(kBlankTail);
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = document;
        state.ResumeTiming();
        TReadibility record = ComputeStatistics(text, true);
        benchmark::DoNotOptimize(record);
    }
    Finish(state, size);
}

void CleanHtml(benchmark::State& state, const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    const std::string& page = corpus.html.at(size);
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = page;
        state.ResumeTiming();
        StripHtml(text);
        benchmark::DoNotOptimize(text);
    }
    Finish(state, size);
}

void WordListsOf(benchmark::State& state, const std::map<std::int64_t, std::string>& texts) {
    const std::int64_t size = state.range(0);
    const std::string& text = texts.at(size);
    for (auto _ : state) {
        WordLists lists = ComputeWordLists(text);
        benchmark::DoNotOptimize(lists);
    }
    Finish(state, size);
}

// The step as the main window runs it: read the working copy back, then count.
void WordFrequencyFromFile(benchmark::State& state, const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    platform::WriteText(WorkingCopyPath(), corpus.english.at(size));
    for (auto _ : state) {
        BuildWordFrequency();
        benchmark::DoNotOptimize(WordListAtoZ);
    }
    Finish(state, size);
}

void OccurrencesOf(benchmark::State& state, const Corpus& corpus, std::string_view word) {
    const std::int64_t size = state.range(0);
    const platform::Lines& lines = corpus.englishLines.at(size);
    for (auto _ : state) {
        std::string text = ComputeOccurrenceText(lines, word, kNoLimit);
        benchmark::DoNotOptimize(text);
    }
    Finish(state, size);
}

void OccurrencesFromFile(benchmark::State& state, const Corpus& corpus) {
    const std::int64_t size = state.range(0);
    platform::WriteText(WorkingCopyPath(), corpus.english.at(size));
    for (auto _ : state) {
        FindOccurrences("the", kNoLimit);
        benchmark::DoNotOptimize(OccurrenceText);
    }
    Finish(state, size);
}

// Read, decode, cut into lines, write the working copy and run the statistics pass.
void ScanFile(benchmark::State& state, const BenchFolder& folder,
              const std::map<std::int64_t, std::string>& texts, std::string_view name) {
    const std::int64_t size = state.range(0);
    const std::string path = folder.File(name);
    platform::WriteText(path, texts.at(size));
    for (auto _ : state) {
        ScanDocument(path);
        benchmark::DoNotOptimize(Readibility);
    }
    Finish(state, size);
}

benchmark::internal::Benchmark* Sized(benchmark::internal::Benchmark* b) {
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
    ProgramFolder = folder.Path() + "/";
    const Corpus corpus;

    Sized(benchmark::RegisterBenchmark("ComputeStatistics", Statistics, std::cref(corpus)));
    Sized(benchmark::RegisterBenchmark("StripHtml", CleanHtml, std::cref(corpus)));
    Sized(benchmark::RegisterBenchmark("ComputeWordLists/english", WordListsOf,
                                       std::cref(corpus.english)));
    Sized(benchmark::RegisterBenchmark("ComputeWordLists/adversarial", WordListsOf,
                                       std::cref(corpus.adversarial)));
    Sized(benchmark::RegisterBenchmark("BuildWordFrequency", WordFrequencyFromFile,
                                       std::cref(corpus)));
    // A word on most lines (much output) and a word on none (every line searched in full).
    Sized(benchmark::RegisterBenchmark("ComputeOccurrenceText/frequent", OccurrencesOf,
                                       std::cref(corpus), std::string_view("the")));
    Sized(benchmark::RegisterBenchmark("ComputeOccurrenceText/absent", OccurrencesOf,
                                       std::cref(corpus), std::string_view("zyzzyva")));
    Sized(benchmark::RegisterBenchmark("FindOccurrences", OccurrencesFromFile, std::cref(corpus)));
    Sized(benchmark::RegisterBenchmark("ScanDocument/txt", ScanFile, std::cref(folder),
                                       std::cref(corpus.english), std::string_view("doc.txt")));
    Sized(benchmark::RegisterBenchmark("ScanDocument/htm", ScanFile, std::cref(folder),
                                       std::cref(corpus.html), std::string_view("doc.htm")));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
