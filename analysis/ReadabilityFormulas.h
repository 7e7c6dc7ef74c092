// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// The counts of the standard measurement and the six readability formulas over them.
struct StandardCounts {
    std::int64_t words = 0;
    std::int64_t sentences = 0;
    std::int64_t syllables = 0;
    std::int64_t letters = 0;       // letters and digits of the words
    std::int64_t polysyllables = 0; // words of three syllables or more
    std::int64_t complexWords = 0;  // polysyllables that Gunning's fog index counts
    std::int64_t paragraphs = 0;    // lines of the text that hold a word

    bool operator==(const StandardCounts&) const = default;
};

// Each value is empty for a text without a word or without a sentence.
struct ReadabilityScores {
    std::optional<double> fleschReadingEase;
    std::optional<double> fleschKincaidGrade;
    std::optional<double> gunningFog;
    std::optional<double> smog;
    std::optional<double> colemanLiau;
    std::optional<double> automatedReadability;

    bool operator==(const ReadabilityScores&) const = default;
};

ReadabilityScores readabilityScores(const StandardCounts& counts);
