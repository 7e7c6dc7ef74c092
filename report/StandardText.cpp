// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/StandardText.h"

#include <charconv>
#include <cmath>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include "report/StandardFormulas.h"
#include "system/Locale.h"

// Turns the standard measurement into text. countValues fixes the labels, keys and order of the
// counts, and oneDecimal does the rounding that the other formatters build on: formulaText puts
// "n/a" for no value, and formulaTextInLocale hands the rounded digits to ICU for the user's
// marks. If ICU fails, the plain form is returned.
std::array<CountValue, 7> countValues(const StandardCounts& counts) {
    return {{
        {"Words", "words", counts.words},
        {"Sentences", "sentences", counts.sentences},
        {"Paragraphs", "paragraphs", counts.paragraphs},
        {"Syllables", "syllables", counts.syllables},
        {"Letters", "letters", counts.letters},
        {"Polysyllables", "polysyllables", counts.polysyllables},
        {"Complex words", "complex_words", counts.complexWords},
    }};
}

std::optional<std::string> oneDecimal(std::optional<double> value) {
    // to_chars would write "inf" or "nan" for such values, which JSON has no number for.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    std::array<char, 64> buffer{};
    // to_chars ignores the locale, so the decimal mark is a point whatever the user has set.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value,
                                         std::chars_format::fixed, 1);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    // A small negative value rounds to zero; a minus sign before it would mean nothing.
    if (text == "-0.0") {
        text = "0.0";
    }
    return text;
}

std::string formulaText(std::optional<double> value) {
    return oneDecimal(value).value_or(std::string(NoFormulaValue));
}

std::string formulaTextInLocale(std::optional<double> value) {
    const std::optional<std::string> decimal = oneDecimal(value);
    if (!decimal) {
        return std::string(NoFormulaValue);
    }
    // The digits are rounded already; the locale only gives them their marks.
    const std::string id = platform::icuLocaleFor("LC_NUMERIC");
    // Without a locale name ICU's root locale is used, not ICU's own default.
    icu::Locale locale = id.empty() ? icu::Locale::getRoot() : icu::Locale(id.c_str());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    // A failure to set the digits is dropped on purpose of going on: ICU calls do nothing when
    // handed a failed status, so the formatting needs a fresh one.
    status = U_ZERO_ERROR;
    // One fixed decimal keeps the zero of "65.0". This grouping also marks four-digit numbers in
    // locales that by default start at five.
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(locale)
            .precision(icu::number::Precision::fixedFraction(1))
            .grouping(UNUM_GROUPING_ON_ALIGNED);
    // Formats from the decimal text rather than the double, so no second rounding can give other
    // digits than oneDecimal.
    icu::UnicodeString text =
        formatter
            .formatDecimal(icu::StringPiece(decimal->data(), static_cast<int32_t>(decimal->size())),
                           status)
            .toString(status);
    if (U_FAILURE(status)) {
        return *decimal;
    }
    // The hyphen-minus of the program's other figures, not the minus sign some locales have.
    text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x2212)),
                        icu::UnicodeString(static_cast<UChar32>('-')));
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::string standardMeasurementText(const StandardMeasurement& measurement) {
    std::string out(StandardHeading);
    out += '\n';
    // Counts come first, then the formulas, each in the order of its array.
    for (const CountValue& count : countValues(measurement.counts)) {
        out += count.name;
        out += ": ";
        out += std::to_string(count.value);
        out += '\n';
    }
    for (const FormulaValue& formula : formulaValues(measurement.scores)) {
        out += formula.name;
        out += ": ";
        out += formulaText(formula.value);
        out += '\n';
    }
    return out;
}

std::string standardWordLine(const StandardWordCount& entry) {
    return entry.word + " - " + std::to_string(entry.count);
}
