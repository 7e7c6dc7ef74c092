// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FormulaTexts.h"

#include <charconv>
#include <cmath>

#include "report/StandardText.h"

namespace {

// The figure as the user sees it, as a number again.
double shownValue(double value) {
    // A value without a one-decimal text counts as 0, so the bands always get a number to compare.
    const std::string text = oneDecimal(value).value_or("0");
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

} // namespace

std::string readingEaseBand(double value) {
    // Comparing the shown figure keeps word and number in step: a score shown as 60.0 reads "plain
    // English" even if the value itself is a little below 60.
    const double shown = shownValue(value);
    if (shown >= 90) {
        return "very easy";
    }
    if (shown >= 80) {
        return "easy";
    }
    if (shown >= 70) {
        return "fairly easy";
    }
    if (shown >= 60) {
        return "plain English";
    }
    if (shown >= 50) {
        return "fairly difficult";
    }
    if (shown >= 30) {
        return "difficult";
    }
    return "very difficult";
}

std::string gradeReading(double value) {
    // Rounds twice, first to the shown decimal, then to a whole grade with halves away from zero:
    // 12.5 gives 13, "college level", and 0.5 gives 1, "about grade 1".
    const double grade = std::round(shownValue(value));
    if (grade < 1) {
        return "below grade 1";
    }
    if (grade <= 12) {
        return "about grade " + std::to_string(static_cast<int>(grade));
    }
    if (grade <= 16) {
        return "college level";
    }
    return "graduate level";
}

std::string formulaReading(const FormulaValue& formula) {
    // An empty optional, NaN and infinity share one answer; testing for a value first keeps the
    // dereferences valid.
    if (!formula.value || !std::isfinite(*formula.value)) {
        return std::string(NoFormulaValue);
    }
    return formula.scale == FormulaScale::ReadingEase ? readingEaseBand(*formula.value)
                                                      : gradeReading(*formula.value);
}

std::string formulaLine(const FormulaValue& formula) {
    std::string line(formula.name);
    // Tested here too, so that the marker appears once, without a dash and a reading after it.
    if (!formula.value || !std::isfinite(*formula.value)) {
        return line + " " + std::string(NoFormulaValue);
    }
    return line + " " + formulaTextInLocale(formula.value) + " \u2014 " + formulaReading(formula);
}

std::vector<std::string> formulaLines(const ReadabilityScores& scores) {
    std::vector<std::string> lines;
    for (const FormulaValue& formula : formulaValues(scores)) {
        lines.push_back(formulaLine(formula));
    }
    return lines;
}

std::vector<std::string> formulaLines(const ReadabilityScores& scores, std::int64_t sentences) {
    std::vector<std::string> lines = formulaLines(scores);
    const std::size_t smog = 3; // its place in formulaValues' order
    // Exactly 30 sentences get no note, 29 do; a line without a value stays as it is.
    if (scores.smog && std::isfinite(*scores.smog) && sentences < SmogSampleSentences) {
        lines[smog] += " (fewer than " + std::to_string(SmogSampleSentences) + " sentences)";
    }
    return lines;
}

std::vector<std::string> standardCountLines(const StandardCounts& counts) {
    std::vector<std::string> lines;
    for (const CountValue& count : countValues(counts)) {
        lines.push_back(std::string(count.name) + ": " + std::to_string(count.value));
    }
    return lines;
}
