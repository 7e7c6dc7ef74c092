// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/StandardText.h"

#include <charconv>
#include <cmath>

#include "report/StandardFormulas.h"

std::array<CountValue, 6> countValues(const StandardCounts& counts) {
    return {{
        {"Words", "words", counts.words},
        {"Sentences", "sentences", counts.sentences},
        {"Syllables", "syllables", counts.syllables},
        {"Letters", "letters", counts.letters},
        {"Polysyllables", "polysyllables", counts.polysyllables},
        {"Complex words", "complex_words", counts.complexWords},
    }};
}

std::optional<std::string> oneDecimal(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    std::array<char, 64> buffer{};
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

std::string standardMeasurementText(const StandardMeasurement& measurement) {
    std::string out(StandardHeading);
    out += '\n';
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
