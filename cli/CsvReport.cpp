// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CsvReport.h"

#include <vector>

#include "report/CsvText.h"
#include "report/JsonWriter.h"
#include "system/Encoding.h"

namespace {

// Commas go between fields only, and nothing is quoted here, so callers pass fields that are
// already in CSV form.
std::string joinedLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += fields[i];
    }
    line += '\n';
    return line;
}

} // namespace

// The order must match csvRow field by field: twelve names here, twelve values there. The names
// hold no comma or quote, so they skip csvField.
std::string csvHeader() {
    return joinedLine({"path", "file_too_large", "chars", "words", "sentences", "syllables",
                       "words_per_sentence", "chars_per_word", "syllables_per_word", "reading_age",
                       "grade_level", "category"});
}

// Only the path and the category are free text and need csvField. The category is held in code
// page 1252 and is converted before quoting.
std::string csvRow(const DocumentReport& report) {
    const TextStatistics& r = report.record;
    return joinedLine({csvField(report.path), report.fileTooLarge ? "true" : "false",
                       std::to_string(r.chars), std::to_string(r.words),
                       std::to_string(r.sentences), std::to_string(r.syllables),
                       csvNumber(r.wordsPerSentence), csvNumber(r.charsPerWord),
                       csvNumber(r.syllablesPerWord), csvNumber(r.readingAge),
                       csvNumber(r.gradeLevel), csvField(platform::cp1252ToUtf8(r.category))});
}
