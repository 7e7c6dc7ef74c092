// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists and the occurrence search over any text: the first byte chooses a limit and
// the bytes up to the first tab a word for one more search; the rest is the text, cut into
// lines as a document's text is.
#include "FuzzSupport.h"

#include "analysis/Occurrences.h"
#include "analysis/WordLists.h"
#include "system/AsciiCase.h"
#include "system/TextFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A listed word is made of word characters in small letters and used at least twice.
void checkEntry(const WordCount& entry) {
    FUZZ_CHECK(!entry.word.empty());
    for (const char c : entry.word) {
        FUZZ_CHECK(isWordChar(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'Z'));
    }
    FUZZ_CHECK(entry.count >= 2);
}

// At most limit lines, in rising line order, each beginning with the word, which stands whole
// at every highlighted position. A word of the lists is found.
void checkOccurrences(std::string_view text, std::string_view word, std::int32_t limit,
                      bool listed) {
    const std::vector<OccurrenceLine> found = findOccurrences(text, word, limit);
    FUZZ_CHECK(!listed || !found.empty());
    FUZZ_CHECK(word.empty() || limit <= 0 ? found.empty()
                                          : found.size() <= static_cast<std::size_t>(limit));
    const std::string folded = asciiLowered(word);
    std::int32_t previous = 0;
    for (const OccurrenceLine& line : found) {
        FUZZ_CHECK(line.lineNumber > previous);
        previous = line.lineNumber;
        FUZZ_CHECK(!line.wordStarts.empty() && line.wordStarts.front() == 0);
        for (const std::size_t at : line.wordStarts) {
            FUZZ_CHECK(at + word.size() <= line.text.size());
            FUZZ_CHECK(asciiLowered(std::string_view(line.text).substr(at, word.size())) == folded);
        }
        FUZZ_CHECK(std::is_sorted(line.wordStarts.begin(), line.wordStarts.end()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputSplitter input(data, size);
    const std::int32_t limit = static_cast<std::int32_t>(input.byte() % 43) - 2;
    const std::string word = input.until('\t', 16);
    const std::string text = platform::normalizeLineEnds(input.rest());

    const WordLists lists = computeWordLists(text);
    for (const WordCount& entry : lists.aToZ) {
        checkEntry(entry);
    }
    for (std::size_t i = 1; i < lists.aToZ.size(); ++i) {
        FUZZ_CHECK(lists.aToZ[i - 1].word < lists.aToZ[i].word); // byte order, each word once
    }
    // Most frequent first: counts of up to five digits order by value.
    for (std::size_t i = 1; i < lists.byFrequency.size(); ++i) {
        const std::int32_t before = lists.byFrequency[i - 1].count;
        const std::int32_t after = lists.byFrequency[i].count;
        FUZZ_CHECK(before >= after || before >= 100000 || after >= 100000);
    }
    std::vector<WordCount> byWord = lists.aToZ;
    std::vector<WordCount> byFrequency = lists.byFrequency;
    const auto byWordOrder = [](const WordCount& a, const WordCount& b) { return a.word < b.word; };
    std::sort(byFrequency.begin(), byFrequency.end(), byWordOrder);
    FUZZ_CHECK(byWord == byFrequency); // the same entries in another order

    // Counted in two parts, cut where the limit byte points, the text gives the same lists.
    const std::size_t cut =
        wordListCut(text, text.size() * static_cast<std::size_t>(limit + 2) / 42);
    WordTally parts(text, cut, text.size());
    parts.add(WordTally(text, 0, cut));
    FUZZ_CHECK(parts.lists().aToZ == lists.aToZ);

    // A listed word can be shown, as the occurrences window does with its count. The first
    // and the last stand for all.
    if (!lists.aToZ.empty()) {
        checkOccurrences(text, lists.aToZ.front().word, lists.aToZ.front().count, true);
        checkOccurrences(text, lists.aToZ.back().word, lists.aToZ.back().count, true);
    }
    checkOccurrences(text, word, limit, false);
    return 0;
}
