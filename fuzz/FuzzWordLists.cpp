// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists and the occurrence search over any working copy, through the real file: the
// first byte chooses a limit and the bytes up to the first tab a word for one more search; the
// rest is the working copy.
#include "FuzzSupport.h"

#include "analysis/DocumentAnalysis.h"
#include "analysis/WordLists.h"
#include "system/StringSearch.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const ScratchDir& scratch() {
    static const ScratchDir dir;
    return dir;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        FUZZ_CHECK(end != std::string::npos); // every line ends in CR LF
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

struct ListLine {
    std::string word;
    std::int32_t count = 0;
};

// A list line is the word, " - " and its count of at least two.
ListLine parseListLine(const std::string& line) {
    ListLine parsed;
    std::string countText;
    splitAtFirst(line, " - ", parsed.word, countText);
    FUZZ_CHECK(!parsed.word.empty());
    for (const char c : parsed.word) {
        FUZZ_CHECK(isWordChar(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'Z'));
    }
    const auto [end, ec] =
        std::from_chars(countText.data(), countText.data() + countText.size(), parsed.count);
    FUZZ_CHECK(ec == std::errc() && end == countText.data() + countText.size());
    FUZZ_CHECK(parsed.count >= 2);
    return parsed;
}

// Entries are "Line N:" CR LF, the text from the occurrence on, CR LF CR LF; at most limit of
// them, in rising line order, each text beginning with the word. A word of the lists is found.
void checkOccurrences(DocumentAnalysis& analysis, std::string_view word, std::int32_t limit,
                      bool listed) {
    analysis.findOccurrences(word, limit);
    const std::vector<std::string> lines = linesOf(analysis.occurrenceText());
    FUZZ_CHECK(!listed || !lines.empty());
    FUZZ_CHECK(lines.size() % 3 == 0);
    FUZZ_CHECK(word.empty() || limit <= 0 ? lines.empty()
                                          : lines.size() / 3 <= static_cast<std::size_t>(limit));
    long long previous = 0;
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        const std::string& head = lines[i];
        FUZZ_CHECK(head.starts_with("Line ") && head.ends_with(":"));
        long long number = 0;
        std::from_chars(head.data() + 5, head.data() + head.size() - 1, number);
        FUZZ_CHECK(number > previous);
        previous = number;
        FUZZ_CHECK(findFrom(word, lines[i + 1], 1, 0) == 1);
        FUZZ_CHECK(lines[i + 2].empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputSplitter input(data, size);
    const std::int32_t limit = static_cast<std::int32_t>(input.byte() % 43) - 2;
    const std::string word = input.until('\t', 16);
    const std::string_view workingCopy = input.rest();

    DocumentAnalysis analysis(scratch().folder() + std::string(WorkingCopyName));
    scratch().put(analysis.workingCopyPath(), workingCopy);

    analysis.buildWordFrequency();
    std::vector<std::string> byWord = linesOf(analysis.wordListAtoZ());
    std::vector<std::string> byFrequency = linesOf(analysis.wordListByFrequency());
    std::vector<ListLine> parsed;
    for (const std::string& line : byWord) {
        parsed.push_back(parseListLine(line));
    }
    for (std::size_t i = 1; i < parsed.size(); ++i) {
        FUZZ_CHECK(parsed[i - 1].word < parsed[i].word); // byte order, each word once
    }
    // Most frequent first: counts of up to five digits order by value.
    for (std::size_t i = 1; i < byFrequency.size(); ++i) {
        const std::int32_t before = parseListLine(byFrequency[i - 1]).count;
        const std::int32_t after = parseListLine(byFrequency[i]).count;
        FUZZ_CHECK(before >= after || before >= 100000 || after >= 100000);
    }
    std::sort(byWord.begin(), byWord.end());
    std::sort(byFrequency.begin(), byFrequency.end());
    FUZZ_CHECK(byWord == byFrequency); // the same lines in another order

    // A listed word can be shown, as the occurrences window does with its count. The first
    // and the last stand for all: each search rereads the working copy.
    if (!parsed.empty()) {
        checkOccurrences(analysis, parsed.front().word, parsed.front().count, true);
        checkOccurrences(analysis, parsed.back().word, parsed.back().count, true);
    }
    checkOccurrences(analysis, word, limit, false);
    return 0;
}
