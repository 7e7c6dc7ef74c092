// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/WordLists.h"

#include "system/AsciiCase.h"
#include "system/Collation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

constexpr bool isWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '\'' || c == '-' || c == '`';
}

// Characters that may stand right behind a counted word: blanks, line ends and punctuation.
// A word followed by anything else (a bracket, a tab, an accented letter) is left out whole.
constexpr std::string_view WordTerminators = " \r\n!\",.:;?";

// What the word scan asks of a byte, from one look-up.
enum ByteRole : std::uint8_t { WordByte = 1, Terminator = 2 };

constexpr std::array<std::uint8_t, 256> makeRoles() {
    std::array<std::uint8_t, 256> roles{};
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        roles[byte] =
            (isWordByte(byte) ? WordByte : 0) |
            (WordTerminators.find(static_cast<char>(c)) != std::string_view::npos ? Terminator : 0);
    }
    return roles;
}

constexpr std::array<std::uint8_t, 256> Roles = makeRoles();

bool has(char c, ByteRole role) {
    return (Roles[static_cast<unsigned char>(c)] & role) != 0;
}

std::string decimal(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

struct Counted {
    std::string_view word;
    std::int32_t count;
};

// Counts of the words of one text, in an open-addressing table of small fixed-size slots that
// point into the text. A text of distinct tokens (every word new) then costs one slot and one
// probe per word, with no allocation per word and no scattered nodes to visit or free.
class WordCounter {
public:
    explicit WordCounter(std::string_view text) : text_(text), slots_(1024) {}

    void add(std::size_t offset, std::size_t length) {
        const std::string_view word = text_.substr(offset, length);
        const std::uint32_t hash = hashOf(word);
        std::size_t i = hash & (slots_.size() - 1);
        for (;; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.count == 0) {
                slot = {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length),
                        hash, 1};
                if (++used_ * 10 > slots_.size() * 7) {
                    grow();
                }
                return;
            }
            // Words are short: a plain loop compares them, not a call of memcmp.
            if (slot.hash == hash && slot.length == length &&
                std::equal(word.begin(), word.end(), text_.begin() + slot.offset)) {
                ++slot.count;
                return;
            }
        }
    }

    // The words counted at least twice, in byte order (a shorter prefix first): the order of
    // the word-count list built by ordered insertion.
    std::vector<Counted> repeated() const {
        std::vector<Counted> repeated;
        for (const Slot& slot : slots_) {
            if (slot.count >= 2) {
                repeated.push_back({text_.substr(slot.offset, slot.length), slot.count});
            }
        }
        std::sort(repeated.begin(), repeated.end(),
                  [](const Counted& a, const Counted& b) { return a.word < b.word; });
        return repeated;
    }

private:
    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        std::uint32_t hash = 0;
        std::int32_t count = 0; // 0 marks a free slot
    };

    static std::uint32_t hashOf(std::string_view word) {
        std::uint32_t h = 2166136261u; // FNV-1a: words are short, and this is cheap per byte
        for (const char c : word) {
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return h ^ (h >> 15);
    }

    void grow() {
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
std::vector<Counted> countWords(std::string_view lowered) {
    WordCounter counter(lowered);
    const std::size_t size = lowered.size();
    std::size_t i = 0;
    while (i < size) {
        if (!has(lowered[i], WordByte)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < size && has(lowered[i], WordByte)) {
            ++i;
        }
        if (start > 0 && lowered[start - 1] == ' ' && i < size && has(lowered[i], Terminator)) {
            counter.add(start, i - start);
        }
    }
    return counter.repeated();
}

// "00007|word": counts of up to five digits sort by value when the whole key is compared as
// text, and equal counts then sort by word.
std::string frequencyKey(const Counted& wc) {
    std::string key;
    for (const std::int32_t limit : {10, 100, 1000, 10000}) {
        if (wc.count < limit) {
            key += '0';
        }
    }
    key += decimal(wc.count);
    key += '|';
    key += wc.word;
    return key;
}

} // namespace

bool isWordChar(unsigned char c) {
    return isWordByte(c);
}

WordLists computeWordLists(std::string_view joinedText) {
    const std::string lowered = asciiLowered(joinedText);
    const std::vector<Counted> repeated = countWords(lowered);

    WordLists lists;
    lists.aToZ.reserve(repeated.size());
    std::vector<std::string> keys;
    keys.reserve(repeated.size());
    for (const Counted& wc : repeated) {
        lists.aToZ.push_back({std::string(wc.word), wc.count});
        keys.push_back(frequencyKey(wc));
    }
    // The keys in the collator's order, read from the end: most frequent first.
    const std::vector<std::size_t> order = platform::sortOrderNoCase(keys);
    lists.byFrequency.reserve(order.size());
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        lists.byFrequency.push_back(lists.aToZ[*at]);
    }
    return lists;
}
