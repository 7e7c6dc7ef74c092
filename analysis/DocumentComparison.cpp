// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/DocumentComparison.h"

#include "analysis/HardSentences.h"
#include "analysis/MeasureDocument.h"
#include "analysis/MeasurementCancelled.h"
#include "system/TextFile.h"

#include <exception>

// Messages carry a path as the file system's bytes; whoever shows or writes them makes those
// visible (report/VisibleText.h), as proselyn-scan does.
ComparisonRow compareDocument(const std::string& path, bool lineBreaksEndSentences,
                              std::stop_token stop) {
    ComparisonRow row;
    row.path = path;
    try {
        if (!platform::pathExists(path)) {
            // A single scan would show zeros; in a table that reads like an empty document.
            row.outcome = ComparisonOutcome::Failed;
            row.error = "The file " + path + " no longer exists.";
            return row;
        }
        const DocumentMeasurement measurement =
            measureDocument(path, {.lineBreaksEndSentences = lineBreaksEndSentences,
                                   .wordLists = false,
                                   .standard = true,
                                   .sentences = true,
                                   .stop = stop});
        row.statistics = measurement.statistics;
        // Without a standard measurement the row keeps its default one and no graded sentences,
        // which sentenceShares answers with empty percentages.
        if (measurement.standard) {
            row.standard = measurement.standard->measurement;
            const std::vector<SentenceFigures>& sentences = measurement.standard->sentences;
            row.gradedSentences.reserve(sentences.size());
            for (const SentenceFigures& sentence : sentences) {
                // The word count is kept beside the grade because sentenceLevel gives short
                // sentences no level, whatever their grade.
                row.gradedSentences.push_back({sentence.grade, sentence.words});
            }
        }
        // A document that is too large still keeps the figures filled in above; only the outcome
        // tells it apart.
        row.outcome =
            measurement.fileTooLarge ? ComparisonOutcome::TooLarge : ComparisonOutcome::Scanned;
    } catch (const MeasurementCancelled&) {
        // Caught ahead of the general handlers, which would turn a cancelled document into a
        // Failed row. A fresh row is Waiting and has no figures, so only the path must be put
        // back.
        row = ComparisonRow{};
        row.path = path;
    } catch (const std::exception& error) {
        row.outcome = ComparisonOutcome::Failed;
        row.error = error.what();
    } catch (...) {
        // Something thrown that is no std::exception carries no message to pass on, so the path
        // has to do.
        row.outcome = ComparisonOutcome::Failed;
        row.error = "The file " + path + " could not be read.";
    }
    return row;
}

SentenceShares sentenceShares(const ComparisonRow& row, double targetGrade) {
    SentenceShares shares;
    // Set before the early return, so that a row without sentences still gets its reading time.
    // The percentages then stay empty rather than zero, and nothing is divided by zero.
    shares.readingTimeSeconds = readingTimeSeconds(row.standard.counts.words);
    if (row.gradedSentences.empty()) {
        return shares;
    }
    int hard = 0;
    int veryHard = 0;
    for (const GradedSentence& sentence : row.gradedSentences) {
        const SentenceLevel level = sentenceLevel(sentence.grade, sentence.words, targetGrade);
        // The two counts exclude each other: a very hard sentence is not also counted as hard.
        hard += level == SentenceLevel::Hard ? 1 : 0;
        veryHard += level == SentenceLevel::VeryHard ? 1 : 0;
    }
    // Sentences too short for a level count here too. With 20 sentences, 3 hard and 1 very hard,
    // the shares are 15 and 5 percent.
    const auto all = static_cast<double>(row.gradedSentences.size());
    shares.hardPercent = 100.0 * hard / all;
    shares.veryHardPercent = 100.0 * veryHard / all;
    return shares;
}
