// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/MeasureDocument.h"

#include "analysis/ClassicText.h"
#include "analysis/MeasurementCancelled.h"
#include "formats/DocumentText.h"
#include "system/Collation.h"
#include "system/TextFile.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The statistics pass stops eleven characters before the end, so every text but a web page's
// carries ten blanks behind its last line break.
constexpr std::string_view BlankTail = "          ";

} // namespace

StandardFigures measureStandardFigures(const std::string& text, bool wordCounts,
                                       std::stop_token stop) {
    StandardFigures figures;
    figures.measurement = measureStandard(text, stop);
    if (wordCounts) {
        const icu::Collator* collator = platform::userCollator();
        if (collator == nullptr) {
            throw std::runtime_error("ICU cannot make a collator to sort the standard words");
        }
        figures.wordCounts = standardWordCounts(text, *collator, stop);
    }
    return figures;
}

DocumentMeasurement measureDocument(const std::string& path, const MeasureOptions& options) {
    DocumentMeasurement measurement;
    if (options.standard) {
        measurement.standard.emplace(); // the zero record's, until there is text to measure
    }
    // Room for the blank tail and for the line end it gets below, so that neither moves a long
    // plain text.
    std::optional<DocumentRead> read =
        readDocument(path, BlankTail.size() + 2,
                     options.standard || options.blocks ? BlockReading::Read : BlockReading::Skip);
    throwIfStopped(options.stop);
    if (!read) {
        return measurement;
    }
    measurement.found = true;
    measurement.endedAtNul = read->endedAtNul;
    std::string& text = read->text;
    const DocumentKind kind = kindOfPath(path);
    // Rich text gets its tail even when it shows nothing: its figures are then a text of blanks,
    // not a document without lines.
    if (kind != DocumentKind::WebPage && (!text.empty() || kind == DocumentKind::RichText)) {
        text += BlankTail;
    }
    // The statistics count characters as the classic rules see them, one byte each; the word
    // lists and the occurrences look at ASCII words only, so they find the same in the UTF-8
    // text, which is what is shown.
    std::string converted;
    const std::string_view classic = classicView(text, converted);
    measurement.fileTooLarge = classic.size() > MaxDocumentChars;
    if (classic.size() <= 3) {
        return measurement; // too short for the statistics pass
    }
    measurement.statistics = computeStatistics(classic, options.lineBreaksEndSentences);
    throwIfStopped(options.stop);
    // The lists and the occurrences see the text's lines, each ended by CR LF (a text already in
    // that form is moved, not copied).
    measurement.text = platform::normalizeLineEnds(std::move(text));
    const bool lists = options.wordLists && !measurement.fileTooLarge;
    if (lists) {
        measurement.wordLists = computeWordLists(measurement.text);
        throwIfStopped(options.stop);
    }
    measurement.blockText = blockText(read->blocks);
    if (options.standard) {
        measurement.standard = measureStandardFigures(measurement.blockText, lists, options.stop);
    }
    return measurement;
}
