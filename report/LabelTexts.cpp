// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LabelTexts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include "system/Locale.h"

namespace {

// A decimal number as digit strings: whole part without leading zeros (but at least "0"),
// and fraction digits.
struct DecimalDigits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Adds one unit in the last place of a digit string; returns true when it carried out of the
// first digit (the string then reads all zeros).
bool incrementDigits(std::string& digits) {
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        if (*d != '9') {
            ++*d;
            return false;
        }
        *d = '0';
    }
    return true;
}

// The exact decimal expansion of value rounded half away from zero to seven significant
// digits. Rounding the binary value in one step would turn 201.0 / 200 (just below 1.005)
// into 1.00; going through the seven-digit form first gives the 1.01 that a reader expects.
DecimalDigits sevenSignificantDigits(double value) {
    DecimalDigits result;
    result.negative = std::signbit(value);
    // 767 fraction digits hold the exact expansion of every double.
    std::array<char, 800> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.767e", std::fabs(value));
    const std::string_view printed(buffer.data());
    std::string digits;
    digits += printed[0];
    const std::size_t ePos = printed.find('e');
    digits += printed.substr(2, ePos - 2);
    int exponent = std::atoi(printed.data() + ePos + 1);

    std::string mantissa = digits.substr(0, 7);
    if (digits[7] >= '5' && incrementDigits(mantissa)) {
        mantissa = "1000000";
        ++exponent;
    }
    if (mantissa == "0000000") {
        result.whole = "0";
        return result;
    }
    // mantissa reads d.dddddd times ten to the power of exponent.
    const int wholeDigits = exponent + 1;
    if (wholeDigits <= 0) {
        result.whole = "0";
        result.fraction = std::string(static_cast<std::size_t>(-wholeDigits), '0') + mantissa;
    } else if (wholeDigits >= 7) {
        result.whole = mantissa + std::string(static_cast<std::size_t>(wholeDigits - 7), '0');
    } else {
        result.whole = mantissa.substr(0, static_cast<std::size_t>(wholeDigits));
        result.fraction = mantissa.substr(static_cast<std::size_t>(wholeDigits));
    }
    return result;
}

void roundToTwoDecimals(DecimalDigits& d) {
    const bool roundUp = d.fraction.size() > 2 && d.fraction[2] >= '5';
    d.fraction.resize(2, '0');
    if (roundUp && incrementDigits(d.fraction) && incrementDigits(d.whole)) {
        d.whole.insert(d.whole.begin(), '1');
    }
    if (d.whole.find_first_not_of('0') == std::string::npos &&
        d.fraction.find_first_not_of('0') == std::string::npos) {
        d.negative = false; // never "-0.00"
    }
}

// The labels have always shown a no-break space and a hyphen-minus where a locale asks for a
// narrow no-break space or a minus sign, so they still do; digits are always the Latin ones.
std::string groupedInLocale(const std::string& decimal) {
    const std::string id = platform::icuLocaleFor("LC_NUMERIC");
    icu::Locale locale = id.empty() ? icu::Locale::getRoot() : icu::Locale(id.c_str());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    status = U_ZERO_ERROR;
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(locale)
            .precision(icu::number::Precision::fixedFraction(2))
            .grouping(UNUM_GROUPING_ON_ALIGNED)
            .roundingMode(UNUM_ROUND_HALFUP);
    const icu::number::FormattedNumber formatted = formatter.formatDecimal(
        icu::StringPiece(decimal.data(), static_cast<int32_t>(decimal.size())), status);
    icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) {
        return decimal;
    }
    text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x202F)),
                        icu::UnicodeString(static_cast<UChar32>(0x00A0)));
    text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x2212)),
                        icu::UnicodeString(static_cast<UChar32>('-')));
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::string formatAverage(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    }
    DecimalDigits d = sevenSignificantDigits(value);
    roundToTwoDecimals(d);
    return groupedInLocale((d.negative ? "-" : "") + d.whole + "." + d.fraction);
}

std::string formatWholeRounded(double value) {
    // nearbyint rounds halves to the even neighbour; adding zero turns -0 into 0.
    const double rounded = std::nearbyint(value) + 0.0;
    std::array<char, 400> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.0f", rounded);
    return buffer.data();
}

std::vector<std::string> statsLines(const TextStatistics& r) {
    return {"Chars: " + std::to_string(r.chars),
            "Words: " + std::to_string(r.words),
            "Sentences: " + std::to_string(r.sentences),
            "Syllables: " + std::to_string(r.syllables),
            "Words per sentence: " + formatAverage(r.wordsPerSentence),
            "Characters per word: " + formatAverage(r.charsPerWord),
            "Syllables per word: " + formatAverage(r.syllablesPerWord)};
}

std::vector<std::string> readabilityLines(const TextStatistics& r) {
    return {"Reading age: " + formatWholeRounded(r.readingAge),
            "Grade level: " + formatWholeRounded(r.gradeLevel), "Readability: " + r.category};
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += lines[i];
    }
    return text;
}
