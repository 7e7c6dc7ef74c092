#include "analysis/Proselyn_Funcs01.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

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

// Counts of the words of one text, in an open-addressing table of small fixed-size slots that
// point into the text. A text of distinct tokens (every word new) then costs one slot and one
// probe per word, with no allocation per word and no scattered nodes to visit or free.
class WordCounter {
public:
    explicit WordCounter(std::string_view text) : text_(text), slots_(1024) {}

    void Add(std::size_t offset, std::size_t length) {
        const std::string_view word = text_.substr(offset, length);
        const std::uint32_t hash = Hash(word);
        std::size_t i = hash & (slots_.size() - 1);
        for (;; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.count == 0) {
                slot = {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length),
                        hash, 1};
                if (++used_ * 10 > slots_.size() * 7) {
                    Grow();
                }
                return;
            }
            if (slot.hash == hash && slot.length == length &&
                text_.compare(slot.offset, slot.length, word) == 0) {
                ++slot.count;
                return;
            }
        }
    }

    // The words counted at least twice, in byte order (a shorter prefix first): the order of
    // the word-count list built by ordered insertion.
    std::vector<WordCount> Repeated() const {
        std::vector<WordCount> repeated;
        for (const Slot& slot : slots_) {
            if (slot.count >= 2) {
                repeated.push_back({text_.substr(slot.offset, slot.length), slot.count});
            }
        }
        std::sort(repeated.begin(), repeated.end(),
                  [](const WordCount& a, const WordCount& b) { return a.word < b.word; });
        return repeated;
    }

private:
    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        std::uint32_t hash = 0;
        std::int32_t count = 0; // 0 marks a free slot
    };

    static std::uint32_t Hash(std::string_view word) {
        std::uint32_t h = 2166136261u; // FNV-1a: words are short, and this is cheap per byte
        for (const char c : word) {
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return h ^ (h >> 15);
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.count != 0) {
                std::size_t i = slot.hash & mask;
                while (slots_[i].count != 0) {
                    i = (i + 1) & mask;
                }
                slots_[i] = slot;
            }
        }
    }

    std::string_view text_;
    std::vector<Slot> slots_; // a power of two, at most 70% full
    std::size_t used_ = 0;
};

// Counts every word of the text; the views point into lowered, which must outlive the result.
std::vector<WordCount> CountWords(std::string_view lowered) {
    WordCounter counter(lowered);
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
            counter.Add(start, i - start);
        }
    }
    return counter.Repeated();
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
