// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The figures of one document: the four counts, the three averages, the Flesch-Kincaid reading
// age and grade level, and the readability category.
struct TextStatistics {
    std::int32_t chars = 0;
    std::int32_t words = 0;
    std::int32_t sentences = 0;
    std::int32_t syllables = 0;
    double wordsPerSentence = 0;
    double charsPerWord = 0;
    double syllablesPerWord = 0;
    double readingAge = 0;
    double gradeLevel = 0;
    std::string category = "(unknown)";

    bool operator==(const TextStatistics&) const = default;
};

// The statistics pass over text. Texts of 3 characters or fewer give the zero record.
TextStatistics computeStatistics(std::string_view text, bool lineBreaksEndSentences);
std::string categoryOf(double readingAge);
