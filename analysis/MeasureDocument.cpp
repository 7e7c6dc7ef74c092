#include "analysis/MeasureDocument.h"

#include "formats/Extraction.h"
#include "system/Collation.h"
#include "system/TextFile.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

StandardFigures measureStandardFigures(const std::string& text, bool wordCounts) {
    StandardFigures figures;
    figures.measurement = measureStandard(text);
    if (wordCounts) {
        const icu::Collator* collator = platform::userCollator();
        if (collator == nullptr) {
            throw std::runtime_error("ICU cannot make a collator to sort the standard words");
        }
        figures.wordCounts = standardWordCounts(text, *collator);
    }
    return figures;
}

} // namespace

DocumentMeasurement measureDocument(const std::string& path, const MeasureOptions& options) {
    DocumentMeasurement measurement;
    if (options.standard) {
        measurement.standard.emplace(); // the zero record's, until there is text to measure
    }
    std::optional<std::string> text = extractDocumentText(path);
    if (!text) {
        return measurement;
    }
    measurement.found = true;
    measurement.fileTooLarge = text->size() > MaxDocumentChars;
    if (text->size() <= 3) {
        return measurement; // too short for the statistics pass
    }
    measurement.statistics = computeStatistics(*text, options.lineBreaksEndSentences);
    // The statistics see the text as extracted; the lists and the occurrences see its lines,
    // each ended by CR LF (a text already in that form is moved, not copied).
    measurement.text = platform::normalizeLineEnds(std::move(*text));
    const bool lists = options.wordLists && !measurement.fileTooLarge;
    if (lists) {
        measurement.wordLists = computeWordLists(measurement.text);
    }
    if (options.standard) {
        measurement.standard = measureStandardFigures(measurement.text, lists);
    }
    return measurement;
}
