#include "analysis/DocumentAnalysis.h"

#include "analysis/Occurrences.h"
#include "analysis/WordLists.h"
#include "analysis/ClassicText.h"
#include "system/TextFile.h"

#include <utility>

DocumentAnalysis::DocumentAnalysis(std::string workingCopyPath)
    : workingCopyPath_(std::move(workingCopyPath)) {}

DocumentAnalysis DocumentAnalysis::withWorkingCopyInMemory() {
    DocumentAnalysis analysis{std::string()};
    analysis.workingCopyInMemory_ = true;
    return analysis;
}

// In memory the copy is what writeText would put in the file: the lines, each ended by CR LF.
// Text whose lines already end so is moved there, not copied.
void DocumentAnalysis::writeWorkingCopy(std::string text) {
    if (workingCopyInMemory_) {
        workingCopyBytes_ = platform::normalizeLineEnds(std::move(text));
    } else if (!workingCopyPath_.empty()) {
        platform::writeText(workingCopyPath_, text, platform::WriteMode::Scratch);
    }
}

bool DocumentAnalysis::workingCopyExists() const {
    return workingCopyInMemory_ ? workingCopyBytes_.has_value()
                                : platform::pathExists(workingCopyPath_);
}

std::string DocumentAnalysis::workingCopyText() const {
    if (workingCopyInMemory_) {
        return workingCopyBytes_.value_or(std::string());
    }
    return platform::readFileBytes(workingCopyPath_);
}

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
    writeWorkingCopy({});
}

void DocumentAnalysis::scanDocument(const std::string& path) {
    std::optional<std::string> text = extractDocumentText(path);
    if (!text || text->empty()) {
        documentText_.clear();
        if (text) {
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
    const TextStatistics statistics = computeStatistics(documentText_, lineBreaksEndSentences_);
    // The text is done with once measured: it becomes the working copy.
    writeWorkingCopy(std::exchange(documentText_, {}));
    statistics_ = statistics;
}

void DocumentAnalysis::buildWordFrequency() {
    documentText_.clear();
    // The working copy holds Windows-1252 as written: read back as it stands, lines joined
    // with CR LF.
    documentText_ = platform::normalizeLineEnds(workingCopyText());
    WordLists lists = computeWordLists(documentText_);
    wordListAtoZ_ = std::move(lists.aToZ);
    wordListByFrequency_ = std::move(lists.byFrequency);
}

void DocumentAnalysis::findOccurrences(std::string_view word, std::int32_t limit) {
    occurrenceText_.clear();
    if (!workingCopyExists()) {
        return;
    }
    const platform::Lines lines = workingCopyInMemory_ ? platform::splitLines(*workingCopyBytes_)
                                                       : platform::readLines(workingCopyPath_);
    occurrenceText_ = computeOccurrenceText(lines, word, limit);
}
