// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence list: generated English prose of 1,960,000 characters (one block a line, as
// the standard measurement reads it; the list comes from the standard measurement's pass, so
// the standard measurement alone is timed beside it), and three hostile documents: one
// sentence of 100,000 words, a million one-word sentences, and one word of ten million
// letters. Time is wall time; peak_rss_mib is the process's peak resident size so far,
// so run one benchmark per process (--benchmark_filter) to read a case's memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "analysis/HardSentences.h"
#include "analysis/StandardMeasurement.h"
#include "bench/TextGenerator.h"
#include "formats/DocumentBlocks.h"
#include "formats/PlainTextBlocks.h"

namespace {

constexpr std::int64_t EnglishChars = 1'960'000;

double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

const std::string& englishBlocks() {
    static const std::string text = [] {
        textgen::EnglishOptions options;
        options.seed = 42;
        return blockText(
            plainTextBlocks(textgen::englishText(static_cast<std::size_t>(EnglishChars), options)));
    }();
    return text;
}

// Words of 1 to 9 letters, none of them ending a sentence.
std::string oneSentenceOf(std::int64_t words) {
    std::string text;
    for (std::int64_t k = 0; k < words; ++k) {
        text += k == 0 ? "Every" : " word";
        text.append(static_cast<std::size_t>(k % 5), 's');
    }
    return text + ".";
}

std::string oneWordSentences(std::int64_t count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 5);
    for (std::int64_t k = 0; k < count; ++k) {
        text += k == 0 ? "Go." : " Go.";
    }
    return text;
}

std::string oneLongWord(std::int64_t letters) {
    return std::string(static_cast<std::size_t>(letters), 'a') + ".";
}

void listSentences(benchmark::State& state, const std::string& text) {
    std::size_t sentences = 0;
    for (auto _ : state) {
        const std::vector<SentenceFigures> list = measureSentences(text);
        sentences = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["sentences"] = static_cast<double>(sentences);
    state.counters["peak_rss_mib"] = peakResidentMiB();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void benchSentencesOfEnglish(benchmark::State& state) {
    listSentences(state, englishBlocks());
}

// The standard measurement of the same text, to hold the list's cost against.
void benchStandardOfEnglish(benchmark::State& state) {
    for (auto _ : state) {
        StandardMeasurement measured = measureStandard(englishBlocks());
        benchmark::DoNotOptimize(measured);
    }
}

void benchOneLongSentence(benchmark::State& state) {
    listSentences(state, oneSentenceOf(state.range(0)));
}

void benchOneWordSentences(benchmark::State& state) {
    listSentences(state, oneWordSentences(state.range(0)));
}

void benchOneLongWord(benchmark::State& state) {
    listSentences(state, oneLongWord(state.range(0)));
}

} // namespace

BENCHMARK(benchSentencesOfEnglish)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(benchStandardOfEnglish)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(benchOneLongSentence)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(benchOneWordSentences)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(benchOneLongWord)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
