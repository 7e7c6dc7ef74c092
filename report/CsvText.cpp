// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CsvText.h"

#include <array>
#include <charconv>
#include <cmath>

// Turns text, numbers and measured figures into comma-separated records. csvRecord passes each
// field through csvField, which quotes only where needed, so callers hand over raw text and must
// not quote it themselves. figureFields and wordListCsv build the fields, with numbers already
// turned into text.
std::string csvField(std::string_view utf8) {
    // The empty test comes first because front() and back() are undefined on an empty view; an
    // empty field stays unquoted.
    const bool quoted = utf8.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quoted) {
        return std::string(utf8);
    }
    std::string out = "\"";
    for (const char c : utf8) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
    return out;
}

std::string csvRecord(const std::vector<std::string>& fields, std::string_view lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += csvField(fields[i]);
    }
    out += lineEnd;
    return out;
}

std::string csvNumber(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    std::array<char, 64> buffer{};
    // 64 characters hold the shortest form of any double, so ec is not looked at.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::vector<std::string> figureFields(const TextStatistics& s) {
    std::vector<std::string> fields;
    fields.reserve(FigureColumns.size());
    // The order of both lists must follow FigureColumns, since a record carries no names.
    for (const std::int32_t count : {s.chars, s.words, s.sentences, s.syllables}) {
        fields.push_back(std::to_string(count));
    }
    for (const double value :
         {s.wordsPerSentence, s.charsPerWord, s.syllablesPerWord, s.readingAge, s.gradeLevel}) {
        fields.push_back(csvNumber(value));
    }
    fields.push_back(s.category);
    return fields;
}

std::string wordListCsv(const std::vector<WordCount>& list) {
    std::string csv = csvRecord({"word", "count"});
    for (const WordCount& entry : list) {
        csv += csvRecord({entry.word, std::to_string(entry.count)});
    }
    return csv;
}
