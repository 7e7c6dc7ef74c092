// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ScanOutput.h"

#include "report/CsvText.h"
#include "report/JsonWriter.h"
#include "report/LabelTexts.h"
#include "report/OccurrenceText.h"
#include "report/StandardFormulas.h"
#include "report/StandardText.h"
#include "report/VisibleText.h"
#include "report/WordListText.h"

namespace {

// Turns one measured ScanResult into terminal text, a JSON object, the bare text or a CSV line.
// The human, JSON and CSV forms all take the standard counts and formulas from countValues and
// formulaValues and round them with oneDecimal, so order and digits agree between them. The human
// form escapes the path, the standard words and the document's lines for the terminal, while JSON
// and CSV hand them on unescaped to their writers. scanCsvHeader and scanCsvRow build the same
// columns separately, so a column added to one must be added to the other at the same place.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // from must not be empty: an empty match would leave start where it is and the loop would not
    // end. With "a\r\nb" the match is at 1, "a" and the new text are appended, and start moves to
    // 3.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    // The rest after the last match, which is the whole text when nothing matched.
    out.append(text, start);
    text = std::move(out);
}

// {"word": ..., "count": ...} for every entry of a classic or a standard list, in its order.
template <typename Entry>
void addWordList(JsonObject& json, std::string_view key, const std::vector<Entry>& list) {
    // Entry needs only a word and a count, so WordCount and StandardWordCount both fit.
    json.addObjectArray(key, list.size(), [&](std::size_t i, JsonObject& entry) {
        entry.addString("word", list[i].word);
        entry.addInt("count", list[i].count);
    });
}

// The "standard" object: the counts, the six formulas (null for no value) and the word counts
// (empty where the classic lists are too).
JsonObject jsonStandard(const StandardFigures& standard,
                        const std::optional<SentenceListing>& sentences) {
    JsonObject json;
    for (const CountValue& count : countValues(standard.measurement.counts)) {
        json.addInt(count.key, count.value);
    }
    for (const FormulaValue& formula : formulaValues(standard.measurement.scores)) {
        // The number goes in as oneDecimal's text, not as a double, so JSON shows the same digits
        // as the other forms. The key stays even without a value.
        if (const std::optional<std::string> value = oneDecimal(formula.value)) {
            json.addNumberText(formula.key, *value);
        } else {
            json.addNull(formula.key);
        }
    }
    addWordList(json, "words_a_to_z", standard.wordCounts.aToZ);
    addWordList(json, "words_by_frequency", standard.wordCounts.byFrequency);
    // The summary figures go in this object, while the sentences themselves go in the array that
    // addJsonSentences writes beside it.
    if (sentences) {
        const SentenceSummary& summary = sentences->summary;
        json.addInt("hard_sentences", summary.hard);
        json.addInt("very_hard_sentences", summary.veryHard);
        json.addInt("passive_sentences", summary.passive);
        json.addInt("adverbs", summary.adverbs);
        json.addInt("reading_time_seconds", summary.readingTimeSeconds);
    }
    return json;
}

// The listed sentences, written straight into json: a document of thousands of sentences gets
// no object of its own for each.
void addJsonSentences(JsonObject& json, const SentenceListing& listing) {
    // An estimate that only sizes the reservation: a text of 80 bytes counts 80 + 10 + 160 = 250,
    // and a passive phrase of 8 bytes adds 12.
    std::size_t bytes = 0;
    for (const std::size_t index : listing.listed) {
        const SentenceFigures& sentence = listing.sentences[index];
        // The text, perhaps escaped here and there, and the fields' names and numbers.
        bytes += sentence.text.size() + sentence.text.size() / 8 + 160;
        for (const std::string& phrase : sentence.passivePhrases) {
            bytes += phrase.size() + 4;
        }
        for (const std::string& word : sentence.adverbWords) {
            bytes += word.size() + 4;
        }
    }
    json.reserve(bytes);
    json.addObjectArray("sentences", listing.listed.size(), [&](std::size_t i, JsonObject& item) {
        // i is the place in listed, index the place in the whole document. With listed holding 4
        // and 11, the numbers written are 5 and 12, the same as in the human and CSV forms.
        const std::size_t index = listing.listed[i];
        const SentenceFigures& sentence = listing.sentences[index];
        item.addInt("number", static_cast<std::int64_t>(index) + 1);
        item.addInt("paragraph", sentence.paragraph);
        item.addString("text", sentence.text);
        item.addInt("words", sentence.words);
        item.addInt("syllables", sentence.syllables);
        // The grade is a number here even when it is not finite: "0.0" stands in, where the CSV
        // form leaves the field empty.
        item.addNumberText("grade", oneDecimal(sentence.grade).value_or("0.0"));
        const std::string_view level =
            levelText(sentenceLevel(sentence.grade, sentence.words, listing.targetGrade));
        // No level is written as null, so the key is present in each item.
        if (level.empty()) {
            item.addNull("level");
        } else {
            item.addString("level", level);
        }
        item.addStringArray("passive", sentence.passivePhrases);
        item.addStringArray("adverbs", sentence.adverbWords);
    });
}

// UTF-8 text with CR LF line ends as the terminal's "\n" lines.
std::string lfLines(std::string text) {
    // text is the function's own copy, so the caller's string does not change.
    replaceAll(text, "\r\n", "\n");
    return text;
}

// A label's lines, each followed by "\n".
std::string terminalLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

} // namespace

std::string humanReport(const ScanResult& result) {
    const DocumentMeasurement& m = result.measurement;
    // visibleText escapes tabs and line ends too, so the heading stays one line whatever the path
    // holds.
    std::string out = "== " + visibleText(result.path) + " ==\n";
    out += terminalLines(statsLines(m.statistics));
    out += terminalLines(readabilityLines(m.statistics));
    if (m.standard) {
        out += standardMeasurementText(m.standard->measurement);
    }
    out += "Words used twice or more, A to Z:\n";
    // This test comes before the one for an empty list, so that a file that was too large is not
    // reported as one without repeated words.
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
    if (m.standard) {
        out += StandardWordsHeading;
        out += '\n';
        // The same order of tests as for the classic list above, for the same reason.
        if (m.fileTooLarge) {
            out += "(file too large)\n";
        } else if (m.standard->wordCounts.aToZ.empty()) {
            out += "(none)\n";
        } else {
            for (const StandardWordCount& entry : m.standard->wordCounts.aToZ) {
                // A word may hold a format character (a bidirectional override among them).
                out += visibleLine(standardWordLine(entry));
                out += '\n';
            }
        }
    }
    if (result.sentences) {
        out += sentenceListingText(*result.sentences);
    }
    if (result.occurrences) {
        out += "Occurrences:\n";
        // The document's own lines go to a terminal: shown, never obeyed.
        std::vector<OccurrenceLine> shown = *result.occurrences;
        // Works on a copy, as result is const and jsonReport gives the lines unescaped. Escaping
        // comes before the lines are joined: a CR LF inside a line has become visible escapes by
        // then, and lfLines no longer touches it.
        for (OccurrenceLine& line : shown) {
            line.text = visibleLine(line.text);
        }
        out += shown.empty() ? "(none)\n" : lfLines(occurrenceText(shown));
    }
    return out;
}

std::string jsonReport(const ScanResult& result) {
    const DocumentMeasurement& m = result.measurement;
    const TextStatistics& r = m.statistics;
    JsonObject json;
    // The path as given, not through visibleText, whose escapes a program reading the JSON would
    // take for part of the name.
    json.addString("path", result.path);
    json.addBool("file_too_large", m.fileTooLarge);
    // The key is there only when there is a value; a value of 0 is written as well.
    if (m.endedAtNul) {
        json.addInt("truncated_at_nul", static_cast<std::int64_t>(*m.endedAtNul));
    }
    json.addInt("chars", r.chars);
    json.addInt("words", r.words);
    json.addInt("sentences", r.sentences);
    json.addInt("syllables", r.syllables);
    json.addDouble("words_per_sentence", r.wordsPerSentence);
    json.addDouble("chars_per_word", r.charsPerWord);
    json.addDouble("syllables_per_word", r.syllablesPerWord);
    json.addDouble("reading_age", r.readingAge);
    json.addDouble("grade_level", r.gradeLevel);
    // The category and the two label texts below come from the same statistics as the numbers
    // above.
    json.addString("category", r.category);
    // The labels as the window shows them, lines joined by CR LF.
    json.addString("stats_text", joinLines(statsLines(r), "\r\n"));
    json.addString("readability_text", joinLines(readabilityLines(r), "\r\n"));
    addWordList(json, "words_a_to_z", m.wordLists.aToZ);
    addWordList(json, "words_by_frequency", m.wordLists.byFrequency);
    if (result.occurrences) {
        // Unlike in humanReport, the lines are not escaped and the line ends stay as
        // occurrenceText writes them.
        json.addString("occurrences", occurrenceText(*result.occurrences));
    }
    if (m.standard) {
        // The sentences are passed along for their summary; without a standard measurement that
        // summary does not appear in the JSON.
        json.addObject("standard", jsonStandard(*m.standard, result.sentences));
    }
    if (result.sentences) {
        addJsonSentences(json, *result.sentences);
    }
    // Text is called on the moved object, so json must not be used after this.
    return std::move(json).Text();
}

std::string plainTextReport(const ScanResult& result) {
    // A copy with nothing escaped or added, not even a line end.
    return result.measurement.text;
}

std::string scanCsvHeader(bool standard) {
    std::vector<std::string> names = {"path", "file_too_large"};
    // These names must match the fields of figureFields in number and order, as scanCsvRow puts
    // those in the same place.
    for (const std::string_view name : FigureColumns) {
        names.emplace_back(name);
    }
    // standard must agree with whether the rows carry a standard measurement: it adds 7 + 6 = 13
    // columns.
    if (standard) {
        // Only the keys are used, so empty counts will do. The prefix keeps "standard_words" apart
        // from the classic "words"; the formula keys below go in without one.
        for (const CountValue& count : countValues({})) {
            names.push_back("standard_" + std::string(count.key));
        }
        for (const FormulaValue& formula : formulaValues({})) {
            names.emplace_back(formula.key);
        }
    }
    return csvRecord(names, "\n");
}

std::string scanCsvRow(const ScanResult& result) {
    const DocumentMeasurement& m = result.measurement;
    std::vector<std::string> fields = {result.path, m.fileTooLarge ? "true" : "false"};
    // The reference is not const so that each string can be moved into fields instead of copied.
    for (std::string& field : figureFields(m.statistics)) {
        fields.push_back(std::move(field));
    }
    if (m.standard) {
        for (const CountValue& count : countValues(m.standard->measurement.counts)) {
            fields.push_back(std::to_string(count.value));
        }
        for (const FormulaValue& formula : formulaValues(m.standard->measurement.scores)) {
            // A formula without a value leaves an empty field, which keeps the later columns in
            // place.
            fields.push_back(oneDecimal(formula.value).value_or(""));
        }
    }
    return csvRecord(fields, "\n");
}
