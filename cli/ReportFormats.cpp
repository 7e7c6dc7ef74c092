#include "cli/ReportFormats.h"

#include "cli/JsonWriter.h"
#include "platform/core/Encoding.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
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

} // namespace

std::string ToUtf8Lines(std::string_view cp1252CrLf) {
    std::string text = platform::Cp1252ToUtf8(cp1252CrLf);
    ReplaceAll(text, "\r\n", "\n");
    return text;
}

std::vector<std::string> Utf8LinesOf(std::string_view cp1252CrLf) {
    std::vector<std::string> lines;
    while (!cp1252CrLf.empty()) {
        const std::size_t end = cp1252CrLf.find("\r\n");
        lines.push_back(platform::Cp1252ToUtf8(cp1252CrLf.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        cp1252CrLf.remove_prefix(end + 2);
    }
    return lines;
}

std::string HumanReport(const DocumentReport& report) {
    std::string out = "== " + report.path + " ==\n";
    out += ToUtf8Lines(report.statsText) + "\n";
    out += ToUtf8Lines(report.readabilityText) + "\n";
    out += "Words used twice or more, A to Z:\n";
    if (report.fileTooLarge) {
        out += "(file too large)\n";
    } else if (report.wordListAtoZ.empty()) {
        out += "(none)\n";
    } else {
        out += ToUtf8Lines(report.wordListAtoZ);
    }
    if (report.occurrences) {
        out += "Occurrences:\n";
        out += report.occurrences->empty() ? "(none)\n" : ToUtf8Lines(*report.occurrences);
    }
    return out;
}

std::string JsonReport(const DocumentReport& report) {
    const TReadibility& r = report.record;
    JsonObject json;
    json.AddString("path", report.path);
    json.AddBool("file_too_large", report.fileTooLarge);
    json.AddInt("chars", r.Chars);
    json.AddInt("words", r.Words);
    json.AddInt("sentences", r.Sentences);
    json.AddInt("syllables", r.Syllables);
    json.AddDouble("words_per_sentence", r.WordsPerSentence);
    json.AddDouble("chars_per_word", r.CharsPerWord);
    json.AddDouble("syllables_per_word", r.SyllablesPerWord);
    json.AddDouble("reading_age", r.ReadingAge);
    json.AddDouble("grade_level", r.GradeLevel);
    json.AddString("category", platform::Cp1252ToUtf8(r.Category));
    json.AddString("stats_text", platform::Cp1252ToUtf8(report.statsText));
    json.AddString("readability_text", platform::Cp1252ToUtf8(report.readabilityText));
    json.AddStringArray("words_a_to_z", Utf8LinesOf(report.wordListAtoZ));
    json.AddStringArray("words_by_frequency", Utf8LinesOf(report.wordListByFrequency));
    if (report.occurrences) {
        json.AddString("occurrences", platform::Cp1252ToUtf8(*report.occurrences));
    }
    return json.Text();
}

std::string PlainTextReport(const DocumentReport& report) {
    return ToUtf8Lines(report.plainText);
}
