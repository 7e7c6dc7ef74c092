// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bench/SeededRandom.h"

namespace textgen {

// The words of the generated prose, ranked: the most common English words first, then made-up
// words built from English-looking syllables. Words are drawn with Zipf's law, so the word of
// rank k turns up about 1 / k^exponent as often as the first one, as in real prose.
class Vocabulary {
public:
    Vocabulary(std::size_t size, double exponent, SeededRandom& random);

    const std::string& draw(SeededRandom& random) const;
    std::size_t size() const { return words_.size(); }

private:
    std::vector<std::string> words_;
    std::vector<double> cumulative_; // running sum of the weights, the last one is the total
};

} // namespace textgen
