// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FormulaTexts.h"

#include <array>
#include <charconv>
#include <cmath>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include "system/Locale.h"

namespace {

const std::string NoValue = "n/a";

// The value with one decimal in the C locale. to_chars rounds the exact binary value, as
// printf's "%.1f" does in proselyn-scan and the CSV and JSON outputs, and needs no locale.
std::string oneDecimal(double value) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 1);
    std::string text(buffer.data(), result.ptr);
    if (text == "-0.0") {
        text = "0.0";
    }
    return text;
}

// The figure as the user sees it, as a number again.
double shownValue(double value) {
    const std::string text = oneDecimal(value);
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

} // namespace

std::string formatOneDecimal(double value) {
    if (!std::isfinite(value)) {
        return NoValue;
    }
    const std::string decimal = oneDecimal(value);
    const std::string id = platform::icuLocaleFor("LC_NUMERIC");
    icu::Locale locale = id.empty() ? icu::Locale::getRoot() : icu::Locale(id.c_str());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    status = U_ZERO_ERROR;
    // The digits are already rounded; the formatter only places the separators.
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(locale)
            .precision(icu::number::Precision::fixedFraction(1))
            .grouping(UNUM_GROUPING_ON_ALIGNED);
    const icu::number::FormattedNumber formatted = formatter.formatDecimal(
        icu::StringPiece(decimal.data(), static_cast<int32_t>(decimal.size())), status);
    icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) {
        return decimal;
    }
    // The same minus sign as the Document tab's figures.
    text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x2212)),
                        icu::UnicodeString(static_cast<UChar32>('-')));
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::string readingEaseBand(double value) {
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
    if (!formula.value || !std::isfinite(*formula.value)) {
        return NoValue;
    }
    return formula.scale == FormulaScale::ReadingEase ? readingEaseBand(*formula.value)
                                                      : gradeReading(*formula.value);
}

std::string formulaLine(const FormulaValue& formula) {
    std::string line(formula.name);
    if (!formula.value || !std::isfinite(*formula.value)) {
        return line + " " + NoValue;
    }
    return line + " " + formatOneDecimal(*formula.value) + " \u2014 " + formulaReading(formula);
}

std::vector<std::string> formulaLines(const ReadabilityScores& scores) {
    std::vector<std::string> lines;
    for (const FormulaValue& formula : formulaValues(scores)) {
        lines.push_back(formulaLine(formula));
    }
    return lines;
}

std::vector<std::string> standardCountLines(const StandardCounts& counts) {
    return {
        "Words: " + std::to_string(counts.words),
        "Sentences: " + std::to_string(counts.sentences),
        "Syllables: " + std::to_string(counts.syllables),
        "Letters: " + std::to_string(counts.letters),
        "Polysyllables: " + std::to_string(counts.polysyllables),
        "Complex words: " + std::to_string(counts.complexWords),
    };
}
