// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text reader on crafted input that once froze the window: a code-page switch every
// few bytes, and braces opened without end. Both should cost about what plain rich text of the
// same size costs. Peak memory shows in "maxrss" (ru_maxrss of the process, after the run).

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/RtfReader.h"

namespace {

// Switches between five code pages, one letter of text after each switch.
std::string codePageSwitches(std::int64_t switches) {
    constexpr std::string_view switchNames[] = {"\\ansicpg1251 a", "\\pc b", "\\pca c", "\\mac d",
                                                "\\ansicpg1250 e"};
    std::string rtf = "{\\rtf1\\ansi ";
    for (std::int64_t i = 0; i < switches; ++i) {
        rtf += switchNames[i % 5];
    }
    rtf += '}';
    return rtf;
}

// Opening braces that never close, then one letter.
std::string openBraces(std::int64_t braces) {
    std::string rtf = "{\\rtf1 ";
    rtf.append(static_cast<std::size_t>(braces), '{');
    rtf += "x}";
    return rtf;
}

void report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["maxrssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void codePages(benchmark::State& state) {
    const std::string rtf = codePageSwitches(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::rtfToText(rtf));
    }
    report(state, rtf.size());
}
BENCHMARK(codePages)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void braces(benchmark::State& state) {
    const std::string rtf = openBraces(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::rtfToText(rtf));
    }
    report(state, rtf.size());
}
BENCHMARK(braces)->Arg(50 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
