// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DocumentReport.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "analysis/DocumentAnalysis.h"
#include "analysis/WordLists.h"
#include "report/LabelTexts.h"
#include "system/AsciiCase.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

std::optional<std::string> whyNotScannable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::string(std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) {
        return std::string(std::strerror(EISDIR));
    }
    if (!S_ISREG(st.st_mode)) {
        return std::string("not a regular file");
    }
    return std::nullopt;
}

std::optional<std::int32_t> countInWordList(std::string_view list, std::string_view word) {
    while (!list.empty()) {
        const std::size_t end = list.find("\r\n");
        const std::string_view line = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 2);
        try {
            const WordAndCount entry = splitWordListLine(line);
            if (entry.word == word) {
                return entry.count;
            }
        } catch (const std::invalid_argument&) {
            // not a list line: it names no word
        }
    }
    return std::nullopt;
}

DocumentReport scanFile(const std::string& path, const Options& options) {
    DocumentAnalysis analysis = DocumentAnalysis::withWorkingCopyInMemory();
    analysis.setLineBreaksEndSentences(options.lineBreaksAreSentences);
    analysis.scanDocument(path);
    // Like the window, a document above the size limit gets no word lists. Only the forms that
    // print them build them: sorting is what needs the collator, the costliest thing to open.
    if (!analysis.fileTooLarge() && !options.csv && !options.text) {
        analysis.buildWordFrequency();
    }

    DocumentReport report;
    report.path = path;
    report.fileTooLarge = analysis.fileTooLarge();
    report.record = analysis.statistics();
    report.statsText = statsText(analysis.statistics());
    report.readabilityText = readabilityText(analysis.statistics());
    report.wordListAtoZ = analysis.wordListAtoZ();
    report.wordListByFrequency = analysis.wordListByFrequency();
    if (options.occurrencesWord) {
        const std::string word = platform::utf8ToCp1252(*options.occurrencesWord);
        // the lists hold words in small letters
        const std::int32_t limit =
            options.limit.value_or(countInWordList(analysis.wordListAtoZ(), asciiLowered(word))
                                       .value_or(std::numeric_limits<std::int32_t>::max()));
        analysis.findOccurrences(word, limit);
        report.occurrences = analysis.occurrenceText();
    }
    if (options.text) {
        report.plainText = analysis.workingCopyText();
    }
    return report;
}
