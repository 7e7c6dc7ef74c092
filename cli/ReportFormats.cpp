// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReportFormats.h"

#include "report/JsonWriter.h"
#include "report/VisibleText.h"
#include "system/Encoding.h"

namespace {

// The result is built in a second string, so replaced text is not searched again and each piece is
// copied once. from must not be empty: find would match at start every time and the loop would not
// end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    // The piece after the last match, or the whole text when nothing matched.
    out.append(text, start);
    text = std::move(out);
}

} // namespace

std::string toUtf8Lines(std::string_view cp1252CrLf) {
    std::string text = platform::cp1252ToUtf8(cp1252CrLf);
    replaceAll(text, "\r\n", "\n");
    return text;
}

// The last CR LF ends a line and starts no new one: "a\r\nb\r\n" gives "a" and "b", while
// "a\r\n\r\nb" keeps the empty line in the middle. Empty text gives no lines.
std::vector<std::string> utf8LinesOf(std::string_view cp1252CrLf) {
    std::vector<std::string> lines;
    while (!cp1252CrLf.empty()) {
        const std::size_t end = cp1252CrLf.find("\r\n");
        // Without a further CR LF, end is npos and substr takes all that is left.
        lines.push_back(platform::cp1252ToUtf8(cp1252CrLf.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        cp1252CrLf.remove_prefix(end + 2);
    }
    return lines;
}

std::string humanReport(const DocumentReport& report) {
    std::string out = "== " + visibleText(report.path) + " ==\n";
    out += toUtf8Lines(report.statsText) + "\n";
    out += toUtf8Lines(report.readabilityText) + "\n";
    out += "Words used twice or more, A to Z:\n";
    // Asked before the empty test, so that a file over the limit does not read as one without
    // repeated words.
    if (report.fileTooLarge) {
        out += "(file too large)\n";
    } else if (report.wordListAtoZ.empty()) {
        out += "(none)\n";
    } else {
        out += toUtf8Lines(report.wordListAtoZ);
    }
    // Unset means no section at all; set but empty means the section with "(none)".
    if (report.occurrences) {
        out += "Occurrences:\n";
        out += report.occurrences->empty() ? "(none)\n" : toUtf8Lines(*report.occurrences);
    }
    return out;
}

// The order of these calls is the order of the keys, so moving one changes the output.
std::string jsonReport(const DocumentReport& report) {
    const TextStatistics& r = report.record;
    JsonObject json;
    json.addString("path", report.path);
    json.addBool("file_too_large", report.fileTooLarge);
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
    // Converted without toUtf8Lines, so the texts given as single strings keep their CR LF; only
    // the word lists are split into lines.
    json.addString("stats_text", platform::cp1252ToUtf8(report.statsText));
    json.addString("readability_text", platform::cp1252ToUtf8(report.readabilityText));
    json.addStringArray("words_a_to_z", utf8LinesOf(report.wordListAtoZ));
    json.addStringArray("words_by_frequency", utf8LinesOf(report.wordListByFrequency));
    if (report.occurrences) {
        json.addString("occurrences", platform::cp1252ToUtf8(*report.occurrences));
    }
    return json.Text();
}

std::string plainTextReport(const DocumentReport& report) {
    return toUtf8Lines(report.plainText);
}
