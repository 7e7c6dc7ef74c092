// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ComparisonCsv.h"

#include "report/CsvText.h"
#include "system/Encoding.h"

namespace {

// Paths and messages carry the file system's bytes: mostly UTF-8, else read as Windows-1252 so
// that the CSV stays valid UTF-8.
std::string asUtf8(const std::string& bytes) {
    return platform::isValidUtf8(bytes) ? bytes : platform::cp1252ToUtf8(bytes);
}

// One record with proselyn-scan --csv's "\n" line end; a line break inside a quoted field
// stays as it is, so every path reads back exactly.
std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += csvField(fields[i]);
    }
    line += '\n';
    return line;
}

} // namespace

std::string comparisonCsv(const std::vector<ComparisonRow>& rows) {
    std::string out = csvLine({"path", "file_too_large", "chars", "words", "sentences", "syllables",
                               "words_per_sentence", "chars_per_word", "syllables_per_word",
                               "reading_age", "grade_level", "category", "error"});
    for (const ComparisonRow& row : rows) {
        const TextStatistics& s = row.statistics;
        const bool measured =
            row.outcome == ComparisonOutcome::Scanned || row.outcome == ComparisonOutcome::TooLarge;
        // A row that was never scanned (Cancel) says nothing about its file: not even its size.
        const bool scanned = row.outcome != ComparisonOutcome::Waiting;
        std::vector<std::string> fields{asUtf8(row.path),
                                        !scanned                                     ? ""
                                        : row.outcome == ComparisonOutcome::TooLarge ? "true"
                                                                                     : "false"};
        if (measured) {
            for (const std::int32_t count : {s.chars, s.words, s.sentences, s.syllables}) {
                fields.push_back(std::to_string(count));
            }
            for (const double value : {s.wordsPerSentence, s.charsPerWord, s.syllablesPerWord,
                                       s.readingAge, s.gradeLevel}) {
                fields.push_back(csvNumber(value));
            }
            fields.push_back(platform::cp1252ToUtf8(s.category));
        } else {
            fields.resize(fields.size() + 10);
        }
        fields.push_back(row.outcome == ComparisonOutcome::Waiting ? "not scanned" : row.error);
        out += csvLine(fields);
    }
    return out;
}
