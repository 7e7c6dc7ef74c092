#include "cli/DocumentReport.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "analysis/strtools.h"
#include "platform/core/Encoding.h"
#include "platform/core/TextFile.h"

std::optional<std::string> WhyNotScannable(const std::string& path) {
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

std::optional<std::int32_t> CountInWordList(std::string_view list, std::string_view word) {
    while (!list.empty()) {
        const std::size_t end = list.find("\r\n");
        const std::string_view line = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 2);
        std::string front;
        std::string back;
        SplitAtFirst(line, " - ", front, back);
        std::int32_t count = 0;
        if (front == word &&
            std::from_chars(back.data(), back.data() + back.size(), count).ec == std::errc()) {
            return count;
        }
    }
    return std::nullopt;
}

DocumentReport ScanFile(const std::string& path, const Options& options) {
    ResetAnalysisState();
    IsLBSentence = options.lineBreaksAreSentences;
    ScanDocument(path);
    // Like the window, a document above the size limit gets no word lists.
    if (!FileTooLarge) {
        BuildWordFrequency();
    }

    DocumentReport report;
    report.path = path;
    report.fileTooLarge = FileTooLarge;
    report.record = Readibility;
    report.statsText = StatsText(Readibility);
    report.readabilityText = ReadabilityText(Readibility);
    report.wordListAtoZ = WordListAtoZ;
    report.wordListByFrequency = WordListByFrequency;
    if (options.occurrencesWord) {
        const std::string word = platform::Utf8ToCp1252(*options.occurrencesWord);
        std::string listed = word; // the lists hold words in small letters
        for (char& c : listed) {
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        const std::int32_t limit =
            options.limit.value_or(CountInWordList(WordListAtoZ, listed)
                                       .value_or(std::numeric_limits<std::int32_t>::max()));
        FindOccurrences(word, limit);
        report.occurrences = OccurrenceText;
    }
    if (options.text) {
        report.plainText = platform::ReadFileBytes(WorkingCopyPath());
    }
    return report;
}
