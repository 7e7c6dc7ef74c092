// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ComparisonCsv.h"

#include "report/CsvText.h"
#include "report/StandardFormulas.h"
#include "report/StandardText.h"
#include "report/VisibleText.h"

// A path is written as its bytes, like proselyn-scan --csv, so that it still names the file; a
// message is shown as proselyn-scan shows one, a byte that is not UTF-8 as an escape.
std::string comparisonCsv(const std::vector<ComparisonRow>& rows, double targetGrade) {
    // The names must stand in the same order as the fields pushed for each row below; a column
    // added in one place needs its twin in the other.
    std::vector<std::string> names = {"path", "file_too_large"};
    for (const std::string_view name : FigureColumns) {
        names.emplace_back(name);
    }
    names.emplace_back("error");
    // Default counts serve only to get the keys. The rows call the same function, as they do for
    // the formulas, which keeps names and values in step.
    for (const CountValue& count : countValues({})) {
        names.push_back("standard_" + std::string(count.key));
    }
    for (const FormulaValue& formula : formulaValues({})) {
        names.emplace_back(formula.key);
    }
    for (const char* name : {"hard_sentences_percent", "very_hard_sentences_percent",
                             "reading_time_seconds", "target_grade"}) {
        names.emplace_back(name);
    }
    std::string out = csvRecord(names, "\n");
    for (const ComparisonRow& row : rows) {
        // A file that was too large still has its figures written; the remaining outcomes leave
        // those fields empty.
        const bool measured =
            row.outcome == ComparisonOutcome::Scanned || row.outcome == ComparisonOutcome::TooLarge;
        // A row that was never scanned (Cancel) says nothing about its file: not even its size.
        const bool scanned = row.outcome != ComparisonOutcome::Waiting;
        // Empty for a waiting row, "true" for one that was too large and "false" for the others,
        // rows that ended in an error included.
        std::vector<std::string> fields{row.path, !scanned ? ""
                                                  : row.outcome == ComparisonOutcome::TooLarge
                                                      ? "true"
                                                      : "false"};
        if (measured) {
            // figureFields has to yield as many fields as FigureColumns has names, or the later
            // values slide under the wrong headers.
            for (std::string& field : figureFields(row.statistics)) {
                fields.push_back(std::move(field));
            }
        } else {
            // Adds one empty field for each figure column, so that the error still lands in its
            // own column.
            fields.resize(fields.size() + FigureColumns.size());
        }
        fields.push_back(row.outcome == ComparisonOutcome::Waiting ? "not scanned"
                                                                   : visibleText(row.error));
        // Runs for unmeasured rows too, where it adds only the empty fields that hold the columns'
        // places.
        for (const CountValue& count : countValues(row.standard.counts)) {
            fields.push_back(measured ? std::to_string(count.value) : "");
        }
        for (const FormulaValue& formula : formulaValues(row.standard.scores)) {
            // Even a measured row can lack a formula's value; the field is then empty rather than
            // zero.
            fields.push_back(measured ? oneDecimal(formula.value).value_or("") : "");
        }
        const SentenceShares shares = sentenceShares(row, targetGrade);
        fields.push_back(measured ? oneDecimal(shares.hardPercent).value_or("") : "");
        fields.push_back(measured ? oneDecimal(shares.veryHardPercent).value_or("") : "");
        fields.push_back(measured ? std::to_string(shares.readingTimeSeconds) : "");
        // Filled in on unmeasured rows as well, since it comes from the argument and not from a
        // scan.
        fields.push_back(oneDecimal(targetGrade).value_or(""));
        out += csvRecord(fields, "\n");
    }
    return out;
}
