// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/TextStatistics.h"

// The analysis of one document: its extracted text, its statistics, its word lists and the
// lines that hold a chosen word. The word lists and the occurrences are read back from the
// working copy, a plain-text file that holds the extracted text between a scan and the commands
// that follow it. Each owner (the main window, proselyn-scan for every file, a test) makes its
// own; two on two threads never meet as long as their working copies differ.
// The working copy's name in the program folder.
inline constexpr std::string_view WorkingCopyName = "rawdoc.txt";

class DocumentAnalysis {
public:
    // workingCopyPath: where the extracted text is kept ("rawdoc.txt" in the program folder);
    // empty when there is nowhere to keep it: the figures are still measured, but there are no
    // word lists or occurrences to read back.
    explicit DocumentAnalysis(std::string workingCopyPath);
    // An analysis whose working copy is held in memory: the same bytes a file would hold, for
    // an owner that only reads it back (proselyn-scan), without the trip to the disk.
    static DocumentAnalysis withWorkingCopyInMemory();

    // Whether a line break ends a sentence; read by the next scan.
    bool lineBreaksEndSentences() const { return lineBreaksEndSentences_; }
    void setLineBreaksEndSentences(bool on) { lineBreaksEndSentences_ = on; }

    // Back to the state of a fresh start: zero record, no word lists, no occurrences, no
    // document, the too-large mark cleared. The line-break option stays.
    void reset();
    // Forgets that an earlier document was too large, before the next scan.
    void clearFileTooLarge() { fileTooLarge_ = false; }

    // Extracts the document's text by its kind, writes the working copy and measures the text.
    // Nothing at the path, an empty document or a text too short to measure leaves a zero
    // record and an empty working copy. Marks the document too large above MaxDocumentChars
    // (a later scan does not clear the mark: reset does). A path that cannot be read (a
    // folder, a pipe, no permission) raises platform::FileError.
    void scanDocument(const std::string& path);
    // Rereads the working copy and rebuilds both word lists from it. A missing or unreadable
    // working copy raises platform::FileError and leaves the lists as they were.
    void buildWordFrequency();
    // Lists the first limit lines of the working copy that hold word as a whole word. A missing
    // working copy gives nothing; an unreadable one raises platform::FileError.
    void findOccurrences(std::string_view word, std::int32_t limit);

    const std::string& workingCopyPath() const { return workingCopyPath_; }
    // Whether there is somewhere to keep the working copy (a file or memory).
    bool keepsWorkingCopy() const { return workingCopyInMemory_ || !workingCopyPath_.empty(); }
    // The working copy's bytes, from the file or from memory. Raises platform::FileError when
    // the file cannot be read.
    std::string workingCopyText() const;
    const std::string& documentPath() const { return documentPath_; }
    // The text as the last step left it (Windows-1252); a scan hands it on to the working copy
    // once it is measured, so it is empty after a scan.
    const std::string& documentText() const { return documentText_; }
    const TextStatistics& statistics() const { return statistics_; }
    bool fileTooLarge() const { return fileTooLarge_; }
    // "word - count" lines, each followed by CR LF: by word, and most frequent first.
    const std::string& wordListAtoZ() const { return wordListAtoZ_; }
    const std::string& wordListByFrequency() const { return wordListByFrequency_; }
    // The listed lines of the last occurrence search.
    const std::string& occurrenceText() const { return occurrenceText_; }

private:
    void endWithNothing();
    void writeWorkingCopy(std::string text);
    bool workingCopyExists() const;

    std::string workingCopyPath_;
    bool workingCopyInMemory_ = false;
    std::optional<std::string> workingCopyBytes_; // the working copy when it is in memory
    bool lineBreaksEndSentences_ = true;
    std::string documentText_;
    std::string documentPath_;
    TextStatistics statistics_;
    std::string wordListAtoZ_;
    std::string wordListByFrequency_;
    std::string occurrenceText_;
    bool fileTooLarge_ = false;
};
