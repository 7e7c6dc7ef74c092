// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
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

// The statistics pass over text as it stands, CR LF line ends and tail included. Texts of 3
// characters or fewer give the zero record.
TextStatistics computeStatistics(std::string_view text, bool lineBreaksEndSentences);

// The classic counts were defined on texts whose lines end in CR LF, with the padding blanks
// of the first readers behind them. A text in memory has LF line ends and no padding: the
// length the classic rules see of it, and its statistics pass, count each LF as CR LF and
// padding blanks after the end, without building that text.
std::size_t classicLength(std::string_view lfText, std::size_t padding);
TextStatistics classicStatistics(std::string_view lfText, std::size_t padding,
                                 bool lineBreaksEndSentences);
std::string categoryOf(double readingAge);
