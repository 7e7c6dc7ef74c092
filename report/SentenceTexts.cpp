// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SentenceTexts.h"

#include "report/CsvText.h"
#include "report/StandardText.h"
#include "report/VisibleText.h"

#include <cmath>

namespace {

// Builds the wording of a sentence listing for the terminal and its records for CSV. Both forms
// walk listed, look each index up in sentences and work out the level from grade, word count and
// target at that moment, so no level is stored that could disagree with the target. gradeText and
// levelText give an empty string where there is nothing to show. The terminal form escapes the
// sentence's text, the CSV form passes it on as it is.
std::string counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string gradeText(double grade) {
    return oneDecimal(grade).value_or("");
}

} // namespace

std::string_view levelText(SentenceLevel level) {
    switch (level) {
    case SentenceLevel::Hard:
        return "hard";
    case SentenceLevel::VeryHard:
        return "very hard";
    case SentenceLevel::None:
        break;
    }
    return "";
}

std::string readingTimeText(int seconds) {
    // lround takes halves away from zero: 29 seconds give 0 and so "less than a minute", 30 give
    // 1, and 90 give 2.
    const int minutes = static_cast<int>(std::lround(seconds / 60.0));
    if (minutes < 1) {
        return "less than a minute";
    }
    return "about " + counted(minutes, "minute", "minutes");
}

std::string sentenceSummaryText(const SentenceSummary& summary) {
    // The noun and verb follow the total, not the number of hard ones: "1 of 4 sentences are
    // hard", but "1 of 1 sentence is hard".
    return std::to_string(summary.hard) + " of " +
           counted(summary.sentences, "sentence is", "sentences are") + " hard, " +
           std::to_string(summary.veryHard) + " very hard; " + std::to_string(summary.passive) +
           " passive; " + counted(summary.adverbs, "adverb", "adverbs") + "; " +
           readingTimeText(summary.readingTimeSeconds) + " to read";
}

std::string sentenceListingText(const SentenceListing& listing) {
    std::string out = listing.hardestOnly ? "Hardest sentences" : "Sentences";
    out += " (target grade " + gradeText(listing.targetGrade) + "):\n";
    out += sentenceSummaryText(listing.summary) + "\n";
    // Each index must be below sentences.size(), as the lookup does not check it.
    for (const std::size_t index : listing.listed) {
        const SentenceFigures& sentence = listing.sentences[index];
        out += std::to_string(index + 1) + ". paragraph " + std::to_string(sentence.paragraph) +
               ", grade " + gradeText(sentence.grade);
        const std::string_view level =
            levelText(sentenceLevel(sentence.grade, sentence.words, listing.targetGrade));
        // Without a level the comma goes too, and the line runs from the grade straight to the
        // colon.
        if (!level.empty()) {
            out += ", ";
            out += level;
        }
        // The document's own text goes to a terminal: shown, never obeyed.
        out += ": " + visibleLine(sentence.text) + "\n";
    }
    return out;
}

std::string sentenceCsvHeader() {
    // The order of these names must match the fields in sentenceCsvRows.
    return csvRecord({"path", "number", "paragraph", "words", "syllables", "grade", "level",
                      "passive", "adverbs", "text"},
                     "\n");
}

std::string sentenceCsvRows(const std::string& path, const SentenceListing& listing) {
    std::string out;
    for (const std::size_t index : listing.listed) {
        const SentenceFigures& sentence = listing.sentences[index];
        // The path is repeated in each record. The passive and adverbs columns hold counts, where
        // JSON lists the phrases and words.
        out += csvRecord({path, std::to_string(index + 1), std::to_string(sentence.paragraph),
                          std::to_string(sentence.words), std::to_string(sentence.syllables),
                          gradeText(sentence.grade),
                          std::string(levelText(
                              sentenceLevel(sentence.grade, sentence.words, listing.targetGrade))),
                          std::to_string(sentence.passive.size()),
                          std::to_string(sentence.adverbs.size()), sentence.text},
                         "\n");
    }
    return out;
}
