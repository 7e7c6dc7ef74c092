// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/MeasureDocument.h"

#include "analysis/ClassicText.h"
#include "analysis/MeasurementCancelled.h"
#include "formats/DocumentText.h"
#include "formats/PlainTextBlocks.h"
#include "system/Collation.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The first readers left ten blanks behind every text but a web page's, and the classic
// figures and the limit on a document's size count them: they stay inside the statistics pass.
constexpr std::size_t ClassicPadding = 10;

} // namespace

StandardFigures measureStandardFigures(const std::string& text, bool wordCounts, bool sentences,
                                       std::stop_token stop) {
    StandardFigures figures;
    if (!wordCounts) {
        StandardPass pass = measureStandard(text, {.sentences = sentences}, stop);
        figures.measurement = pass.measurement;
        figures.sentences = std::move(pass.sentences);
        return figures;
    }
    const icu::Collator* collator = platform::userCollator();
    if (collator == nullptr) {
        throw std::runtime_error("ICU cannot make a collator to sort the standard words");
    }
    // One pass over the words for all.
    StandardPass pass = measureStandard(text, {.spellings = true, .sentences = sentences}, stop);
    figures.measurement = pass.measurement;
    figures.sentences = std::move(pass.sentences);
    figures.wordCounts = standardWordCounts(pass.spellings, *collator, stop);
    return figures;
}

bool blocksFollowFromText(const std::string& path) {
    return kindOfPath(path) == DocumentKind::PlainText;
}

std::string plainTextBlockText(const std::string& text) {
    return blockText(plainTextBlocks(text));
}

DocumentMeasurement measureDocument(const std::string& path, const MeasureOptions& options) {
    DocumentMeasurement measurement;
    if (options.standard) {
        measurement.standard.emplace(); // the zero record's, until there is text to measure
    }
    // Room for the line end the last line may get below, so that it never moves a long text.
    std::optional<DocumentRead> read = readDocument(
        path, 1, options.standard || options.blocks ? BlockReading::Read : BlockReading::Skip);
    throwIfStopped(options.stop);
    if (!read) {
        return measurement;
    }
    measurement.found = true;
    measurement.endedAtNul = read->endedAtNul;
    std::string& text = read->text;
    const DocumentKind kind = kindOfPath(path);
    // Rich text gets its padding even when it shows nothing: its figures are then a text of
    // blanks, not a document without lines.
    const std::size_t padding =
        kind != DocumentKind::WebPage && (!text.empty() || kind == DocumentKind::RichText)
            ? ClassicPadding
            : 0;
    // The statistics count characters as the classic rules see them, one byte each; the word
    // lists and the occurrences look at ASCII words only, so they find the same in the UTF-8
    // text, which is what is shown.
    std::string converted;
    const std::string_view classic = classicView(text, converted);
    const std::size_t classicChars = classicLength(classic, padding);
    measurement.fileTooLarge = classicChars > MaxDocumentChars;
    if (classicChars <= 3) {
        return measurement; // too short for the statistics pass
    }
    measurement.statistics = classicStatistics(classic, padding, options.lineBreaksEndSentences);
    throwIfStopped(options.stop);
    // Rich text and a web page may end without a line end, which the statistics pass counted
    // so; every line of the text kept ends in LF.
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
    measurement.text = std::move(text);
    const bool lists = options.wordLists && !measurement.fileTooLarge;
    if (lists) {
        measurement.wordLists = computeWordLists(measurement.text);
        throwIfStopped(options.stop);
    }
    measurement.blockText = blockText(read->blocks);
    if (options.standard) {
        measurement.standard =
            measureStandardFigures(measurement.blockText, lists, options.sentences, options.stop);
    }
    return measurement;
}
