#include "analysis/MeasureDocument.h"

#include "formats/Extraction.h"
#include "system/TextFile.h"

#include <optional>
#include <utility>

DocumentMeasurement measureDocument(const std::string& path, const MeasureOptions& options) {
    DocumentMeasurement measurement;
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
    if (options.wordLists && !measurement.fileTooLarge) {
        measurement.wordLists = computeWordLists(measurement.text);
    }
    return measurement;
}
