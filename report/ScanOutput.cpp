// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScanOutput.h"

#include "report/CsvText.h"
#include "report/JsonWriter.h"
#include "report/LabelTexts.h"
#include "report/OccurrenceText.h"
#include "report/VisibleText.h"
#include "report/WordListText.h"
#include "system/Encoding.h"

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start);
    text = std::move(out);
}

// {"word": ..., "count": ...} for every entry, in the list's order.
std::vector<JsonObject> jsonWordList(const std::vector<WordCount>& list) {
    std::vector<JsonObject> objects(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        objects[i].addString("word", list[i].word);
        objects[i].addInt("count", list[i].count);
    }
    return objects;
}

// UTF-8 text with CR LF line ends as the terminal's "\n" lines.
std::string lfLines(std::string text) {
    replaceAll(text, "\r\n", "\n");
    return text;
}

// A label's text (Windows-1252 with CR LF) as UTF-8 "\n" lines.
std::string labelLines(std::string_view label) {
    return lfLines(platform::cp1252ToUtf8(label));
}

} // namespace

std::string humanReport(const ScanResult& result) {
    const DocumentMeasurement& m = result.measurement;
    std::string out = "== " + visibleText(result.path) + " ==\n";
    out += labelLines(statsText(m.statistics)) + "\n";
    out += labelLines(readabilityText(m.statistics)) + "\n";
    out += "Words used twice or more, A to Z:\n";
    if (m.fileTooLarge) {
        out += "(file too large)\n";
    } else if (m.wordLists.aToZ.empty()) {
        out += "(none)\n";
    } else {
        for (const WordCount& entry : m.wordLists.aToZ) {
            out += wordListLine(entry);
            out += '\n';
        }
    }
    if (result.occurrences) {
        out += "Occurrences:\n";
        out +=
            result.occurrences->empty() ? "(none)\n" : lfLines(occurrenceText(*result.occurrences));
    }
    return out;
}

std::string jsonReport(const ScanResult& result) {
    const DocumentMeasurement& m = result.measurement;
    const TextStatistics& r = m.statistics;
    JsonObject json;
    json.addString("path", result.path);
    json.addBool("file_too_large", m.fileTooLarge);
    json.addInt("chars", r.chars);
    json.addInt("words", r.words);
    json.addInt("sentences", r.sentences);
    json.addInt("syllables", r.syllables);
    json.addDouble("words_per_sentence", r.wordsPerSentence);
    json.addDouble("chars_per_word", r.charsPerWord);
    json.addDouble("syllables_per_word", r.syllablesPerWord);
    json.addDouble("reading_age", r.readingAge);
    json.addDouble("grade_level", r.gradeLevel);
    json.addString("category", platform::cp1252ToUtf8(r.category));
    json.addString("stats_text", platform::cp1252ToUtf8(statsText(r)));
    json.addString("readability_text", platform::cp1252ToUtf8(readabilityText(r)));
    json.addObjectArray("words_a_to_z", jsonWordList(m.wordLists.aToZ));
    json.addObjectArray("words_by_frequency", jsonWordList(m.wordLists.byFrequency));
    if (result.occurrences) {
        json.addString("occurrences", occurrenceText(*result.occurrences));
    }
    return json.Text();
}

std::string plainTextReport(const ScanResult& result) {
    return lfLines(result.measurement.text);
}

std::string scanCsvHeader() {
    std::vector<std::string> names = {"path", "file_too_large"};
    for (const std::string_view name : FigureColumns) {
        names.emplace_back(name);
    }
    return csvRecord(names, "\n");
}

std::string scanCsvRow(const ScanResult& result) {
    const DocumentMeasurement& m = result.measurement;
    std::vector<std::string> fields = {result.path, m.fileTooLarge ? "true" : "false"};
    for (std::string& field : figureFields(m.statistics)) {
        fields.push_back(std::move(field));
    }
    return csvRecord(fields, "\n");
}
