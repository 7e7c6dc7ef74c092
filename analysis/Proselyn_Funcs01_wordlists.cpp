#include "analysis/Proselyn_Funcs01.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

#include "analysis/strtools.h"
#include "platform/core/Collation.h"
#include "platform/core/TextFile.h"

namespace {

// Characters that may stand right behind a counted word: blanks, line ends and punctuation.
// A word followed by anything else (a bracket, a tab, an accented letter) is left out whole.
constexpr std::string_view kWordTerminators = " \r\n!\",.:;?";

bool IsWordTerminator(char c) {
    return kWordTerminators.find(c) != std::string_view::npos;
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view WordPart(std::string_view entry) {
    return entry.substr(0, entry.find('|'));
}

std::string Decimal(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

struct WordCount {
    std::string_view word;
    std::int32_t count;
};

// Counts every word of the text; the views point into lowered, which must outlive the result.
std::vector<WordCount> CountWords(std::string_view lowered) {
    std::unordered_map<std::string_view, std::int32_t> counts;
    counts.reserve(lowered.size() / 64 + 16);
    const std::size_t size = lowered.size();
    std::size_t i = 0;
    while (i < size) {
        if (!IsWordChar(static_cast<unsigned char>(lowered[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < size && IsWordChar(static_cast<unsigned char>(lowered[i]))) {
            ++i;
        }
        if (start > 0 && lowered[start - 1] == ' ' && i < size && IsWordTerminator(lowered[i])) {
            ++counts[lowered.substr(start, i - start)];
        }
    }
    std::vector<WordCount> repeated;
    for (const auto& [word, count] : counts) {
        if (count >= 2) {
            repeated.push_back({word, count});
        }
    }
    // Byte order, shorter prefix first: the order of the word-count list built by insertion.
    std::sort(repeated.begin(), repeated.end(),
              [](const WordCount& a, const WordCount& b) { return a.word < b.word; });
    return repeated;
}

// "00007|word": counts of up to five digits sort by value when the whole key is compared as
// text, and equal counts then sort by word.
std::string FrequencyKey(const WordCount& wc) {
    std::string key;
    for (const std::int32_t limit : {10, 100, 1000, 10000}) {
        if (wc.count < limit) {
            key += '0';
        }
    }
    key += Decimal(wc.count);
    key += '|';
    key += wc.word;
    return key;
}

} // namespace

bool IsWordChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '\'' || c == '-' || c == '`';
}

// Counting does not go through this look-up: one insertion per new word into a sorted list would
// cost a move of the list's tail each time. CountWords counts in a hash map and sorts once,
// which gives the very list that ordered insertion builds; the tests hold the two side by side.
std::int32_t FindWordEntry(const std::vector<std::string>& entries, std::string_view word,
                           bool& found) {
    found = false;
    if (entries.empty() || word.empty()) {
        return 0;
    }
    std::int32_t low = 0;
    std::int32_t high = static_cast<std::int32_t>(entries.size()) - 1;
    while (high - low > 1) {
        const std::int32_t middle = (low + high) / 2;
        if (WordPart(entries[middle]) < word) {
            low = middle;
        } else {
            high = middle;
        }
    }
    const std::string_view lowWord = WordPart(entries[low]);
    const std::string_view highWord = WordPart(entries[high]);
    if (word == lowWord) {
        found = true;
        return low;
    }
    if (word == highWord) {
        found = true;
        return high;
    }
    if (word < lowWord) {
        return low;
    }
    if (word < highWord) {
        return high;
    }
    return high + 1;
}

WordLists ComputeWordLists(std::string_view joinedText) {
    std::string lowered(joinedText);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), FoldAscii);
    const std::vector<WordCount> repeated = CountWords(lowered);

    WordLists lists;
    std::vector<std::string> keys;
    keys.reserve(repeated.size());
    for (const WordCount& wc : repeated) {
        lists.AtoZ += wc.word;
        lists.AtoZ += " - ";
        lists.AtoZ += Decimal(wc.count);
        lists.AtoZ += "\r\n";
        keys.push_back(FrequencyKey(wc));
    }
    platform::SortNoCase(keys);
    lists.ByFrequency.reserve(lists.AtoZ.size());
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        std::string countText;
        std::string word;
        SplitAtFirst(*key, "|", countText, word);
        std::int64_t count = 0;
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
        lists.ByFrequency += word;
        lists.ByFrequency += " - ";
        lists.ByFrequency += Decimal(count);
        lists.ByFrequency += "\r\n";
    }
    return lists;
}

void BuildWordFrequency() {
    DocumentText.clear();
    // The working copy holds Windows-1252 as written: read back as it stands, lines joined
    // with CR LF.
    DocumentText = platform::NormalizeLineEnds(platform::ReadFileBytes(WorkingCopyPath()));
    WordLists lists = ComputeWordLists(DocumentText);
    WordListAtoZ = std::move(lists.AtoZ);
    WordListByFrequency = std::move(lists.ByFrequency);
}
