#include "analysis/DocumentAnalysis.h"

#include "analysis/Extraction.h"
#include "analysis/Occurrences.h"
#include "analysis/WordLists.h"
#include "platform/core/TextFile.h"

#include <utility>

DocumentAnalysis::DocumentAnalysis(std::string workingCopyPath)
    : workingCopyPath_(std::move(workingCopyPath)) {}

void DocumentAnalysis::reset() {
    documentText_.clear();
    documentPath_.clear();
    statistics_ = TextStatistics{};
    wordListAtoZ_.clear();
    wordListByFrequency_.clear();
    occurrenceText_.clear();
    fileTooLarge_ = false;
}

// A document that yields nothing must not leave the previous document's figures, word lists
// or occurrences behind: the record goes back to zeros and the working copy is emptied.
void DocumentAnalysis::endWithNothing() {
    statistics_ = TextStatistics{};
    if (!workingCopyPath_.empty()) {
        platform::writeText(workingCopyPath_, "", platform::WriteMode::Scratch);
    }
}

void DocumentAnalysis::scanDocument(const std::string& path) {
    std::optional<std::string> text = extractDocumentText(path);
    if (!text) {
        documentText_.clear();
        if (platform::pathExists(path)) {
            documentPath_ = path; // it was read, and held nothing
        }
        endWithNothing();
        return;
    }
    documentPath_ = path;
    documentText_ = std::move(*text);
    if (documentText_.size() > MaxDocumentChars) {
        fileTooLarge_ = true;
    }
    if (documentText_.size() <= 3) {
        // Too short for the statistics pass.
        endWithNothing();
        return;
    }
    if (!workingCopyPath_.empty()) {
        platform::writeText(workingCopyPath_, documentText_, platform::WriteMode::Scratch);
    }
    statistics_ = computeStatistics(documentText_, lineBreaksEndSentences_);
}

void DocumentAnalysis::buildWordFrequency() {
    documentText_.clear();
    // The working copy holds Windows-1252 as written: read back as it stands, lines joined
    // with CR LF.
    documentText_ = platform::normalizeLineEnds(platform::readFileBytes(workingCopyPath_));
    WordLists lists = computeWordLists(documentText_);
    wordListAtoZ_ = std::move(lists.aToZ);
    wordListByFrequency_ = std::move(lists.byFrequency);
}

void DocumentAnalysis::findOccurrences(std::string_view word, std::int32_t limit) {
    occurrenceText_.clear();
    if (!platform::pathExists(workingCopyPath_)) {
        return;
    }
    occurrenceText_ = computeOccurrenceText(platform::readLines(workingCopyPath_), word, limit);
}
