// SPDX-License-Identifier: GPL-3.0-or-later
// The syllable counter on its own: the 20,000 words of the generated prose's vocabulary (the
// common English words, many of them in the table, then made-up words that only the rules
// count), each counted once per iteration.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/EnglishSyllables.h"
#include "bench/SeededRandom.h"
#include "bench/Vocabulary.h"

namespace {

constexpr std::uint64_t Seed = 42;
constexpr std::size_t VocabularySize = 20'000;

const std::vector<std::string>& vocabularyWords() {
    static const auto words = [] {
        textgen::SeededRandom random(Seed);
        const textgen::Vocabulary vocabulary(VocabularySize, 1.0, random);
        std::unordered_set<std::string> seen;
        std::vector<std::string> distinct;
        // Drawn with their frequencies until most of the ranks have turned up once; hyphens
        // and digits are not the counter's business.
        for (std::size_t draw = 0; draw < 20 * VocabularySize; ++draw) {
            const std::string& word = vocabulary.draw(random);
            if (word.find_first_not_of("abcdefghijklmnopqrstuvwxyz'") == std::string::npos &&
                seen.insert(word).second) {
                distinct.push_back(word);
            }
        }
        return distinct;
    }();
    return words;
}

void benchEnglishSyllables(benchmark::State& state) {
    const std::vector<std::string>& words = vocabularyWords();
    for (auto _ : state) {
        long total = 0;
        for (const std::string& word : words) {
            total += englishSyllables(word);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["words"] = static_cast<double>(words.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
}

} // namespace

BENCHMARK(benchEnglishSyllables)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
