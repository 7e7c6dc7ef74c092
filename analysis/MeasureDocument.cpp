// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/MeasureDocument.h"

#include "analysis/ClassicText.h"
#include "analysis/MeasurementCancelled.h"
#include "formats/DocumentText.h"
#include "formats/PlainTextBlocks.h"
#include "system/Collation.h"

#include <future>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The first readers left ten blanks behind every text but a web page's, and the classic
// figures and the limit on a document's size count them: they stay inside the statistics pass.
constexpr std::size_t ClassicPadding = 10;

// From this many bytes of text on, the steps of a measurement run side by side.
constexpr std::size_t BesideBytes = 256 * 1024;

// Of a text whose word lists are counted on two threads, the hundredths counted by the thread that
// has nothing else to do; the other runs the statistics pass first, which takes about as long as
// counting two fifths of the words.
constexpr std::size_t ListsBeside = 70;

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

DocumentMeasurement measureDocument(const std::string& path, const MeasureOptions& options) {
    DocumentMeasurement measurement;
    if (options.standard) {
        measurement.standard.emplace(); // the zero record's, until there is text to measure
    }
    // A plain text's blocks follow from its text: when they are measured at once, they are made
    // beside the classic figures below rather than while the file is read.
    const bool blocksBeside = options.standard && blocksFollowFromText(path);
    const bool blocksNow = (options.standard || options.blocks) && !blocksBeside;
    // Room for the line end the last line may get below, so that it never moves a long text.
    std::optional<DocumentRead> read =
        readDocument(path, 1, blocksNow ? BlockReading::Read : BlockReading::Skip);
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
    // Rich text and a web page may end without a line end, which the statistics pass counts so;
    // every line of the text kept ends in LF. The room for it is made first, so that adding it
    // never moves the text that the classic view may stand on.
    text.reserve(text.size() + 1);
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
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
    const bool lists = options.wordLists && !measurement.fileTooLarge;
    // The standard measurement and the classic word lists each read the text on a thread of
    // their own while this one runs the statistics pass, so that a long document takes about as
    // long as the slowest of them; a short one is measured on this thread alone, where starting
    // a thread would cost more than it saves. Nothing writes to text until all are done.
    const std::launch besides =
        text.size() >= BesideBytes ? std::launch::async : std::launch::deferred;
    std::future<std::pair<std::string, StandardFigures>> standard;
    if (options.standard) {
        standard = std::async(besides, [&] {
            std::string blocks =
                blocksBeside ? plainTextBlocksJoined(text) : std::move(read->blockText);
            StandardFigures figures =
                measureStandardFigures(blocks, lists, options.sentences, options.stop);
            return std::pair{std::move(blocks), std::move(figures)};
        });
    } else {
        measurement.blockText = std::move(read->blockText);
    }
    // The word lists alone beside the statistics: this thread counts the words of the text's
    // end once the statistics are done, and the other thread the rest, so that neither waits.
    const bool countHere = lists && besides == std::launch::async && !options.standard;
    const std::size_t cut = countHere ? wordListCut(text, text.size() / 100 * ListsBeside) : 0;
    std::future<WordLists> wordLists;
    std::future<WordTally> firstWords;
    if (countHere) {
        firstWords = std::async(std::launch::async, [&] { return WordTally(text, 0, cut); });
    } else if (lists) {
        wordLists = std::async(besides, [&] { return computeWordLists(text); });
    }
    measurement.statistics = classicStatistics(classic, padding, options.lineBreaksEndSentences);
    throwIfStopped(options.stop);
    if (countHere) {
        const WordTally lastWords(text, cut, text.size());
        WordTally words = firstWords.get();
        words.add(lastWords);
        measurement.wordLists = words.lists();
        throwIfStopped(options.stop);
    }
    if (wordLists.valid()) {
        measurement.wordLists = wordLists.get();
        throwIfStopped(options.stop);
    }
    if (standard.valid()) {
        auto [blocks, figures] = standard.get();
        measurement.blockText = std::move(blocks);
        measurement.standard = std::move(figures);
    }
    measurement.text = std::move(text);
    return measurement;
}
