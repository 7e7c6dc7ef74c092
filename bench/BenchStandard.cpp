// SPDX-License-Identifier: GPL-3.0-or-later
// The standard measurement and the standard word counts of generated English prose of
// 1,960,000 characters (and of half and twice that), CR LF lines as the documents hold them;
// and the measurement of the same prose with a word of another script or with a combining mark
// on every line, so that every paragraph goes to ICU instead of the fast word scanner.
// Wall time is what the bars of 60 ms and 120 ms are about; "CPU" is the calling thread's share,
// and all_threads_cpu_ms the work of every thread, which is the wall time on a machine whose other
// cores are busy.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <unicode/coll.h>

#include "analysis/StandardMeasurement.h"
#include "analysis/StandardWordCounts.h"
#include "bench/TextGenerator.h"
#include "formats/DocumentBlocks.h"
#include "formats/PlainTextBlocks.h"

namespace {

constexpr std::int64_t Sizes[] = {980'000, 1'960'000, 3'920'000};
constexpr std::uint64_t Seed = 42;

// CPU time of every thread of the process, which the measurement shares out between cores.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

const std::string& englishText(std::int64_t size) {
    static const auto texts = [] {
        std::map<std::int64_t, std::string> made;
        for (const std::int64_t chars : Sizes) {
            textgen::EnglishOptions options;
            options.seed = Seed;
            made[chars] = textgen::englishText(static_cast<std::size_t>(chars), options);
        }
        return made;
    }();
    return texts.at(size);
}

// The English prose with the first word of every line, and every tenth word after it, in
// Greek, Cyrillic, Han or with a combining accent.
std::string mixedScriptText(const std::string& english) {
    static constexpr const char* Words[] = {"\u03B1\u03BB\u03C6\u03B1", "\u043C\u0438\u0440",
                                            "e\u0301tude", "\u65E5\u672C\u8A9E"};
    std::string mixed;
    mixed.reserve(english.size() + english.size() / 8);
    std::size_t wordsOnLine = 0;
    std::size_t replaced = 0;
    std::size_t i = 0;
    while (i < english.size()) {
        const char c = english[i];
        const bool startsWord = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!startsWord) {
            if (c == '\n') {
                wordsOnLine = 0;
            }
            mixed += c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < english.size() && english[end] != ' ' && english[end] != '\r' &&
               english[end] != '\n' && english[end] != ',' && english[end] != '.') {
            ++end;
        }
        if (wordsOnLine++ % 10 == 0) {
            mixed += Words[replaced++ % std::size(Words)];
        } else {
            mixed.append(english, i, end - i);
        }
        i = end;
    }
    return mixed;
}

const std::string& mixedText() {
    static const std::string text = mixedScriptText(englishText(Sizes[1]));
    return text;
}

void measureStandardOf(benchmark::State& state, const std::string& text) {
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        StandardMeasurement measured = measureStandard(text);
        benchmark::DoNotOptimize(measured);
    }
    state.counters["all_threads_cpu_ms"] =
        (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void benchStandardMeasurement(benchmark::State& state) {
    measureStandardOf(state, englishText(state.range(0)));
}

void benchStandardMeasurementIcuPath(benchmark::State& state) {
    measureStandardOf(state, mixedText());
}

// What a plain document's standard measurement costs as a whole: its blocks, their text, and
// the measurement of that.
void benchStandardOfBlocks(benchmark::State& state) {
    const std::string& text = englishText(state.range(0));
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        StandardMeasurement measured = measureStandard(blockText(plainTextBlocks(text)));
        benchmark::DoNotOptimize(measured);
    }
    state.counters["all_threads_cpu_ms"] =
        (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void benchPlainTextBlocks(benchmark::State& state) {
    const std::string& text = englishText(state.range(0));
    for (auto _ : state) {
        std::string blocks = blockText(plainTextBlocks(text));
        benchmark::DoNotOptimize(blocks);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void benchStandardWordCounts(benchmark::State& state) {
    const std::string& text = englishText(state.range(0));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    collator->setStrength(icu::Collator::SECONDARY);
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        StandardWordCounts counts = ::standardWordCounts(text, *collator);
        benchmark::DoNotOptimize(counts);
    }
    state.counters["all_threads_cpu_ms"] =
        (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(benchStandardMeasurement)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(benchStandardOfBlocks)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(benchPlainTextBlocks)
    ->Arg(Sizes[1])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(benchStandardMeasurementIcuPath)
    ->Arg(Sizes[1])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(benchStandardWordCounts)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK_MAIN();
