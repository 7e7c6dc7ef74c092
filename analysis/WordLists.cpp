// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/WordLists.h"

#include "system/AsciiCase.h"
#include "system/Collation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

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

// Counts of the words of one text, in an open-addressing table of small fixed-size slots that
// point into the text. A text of distinct tokens (every word new) then costs one slot and one
// probe per word, with no allocation per word and no scattered nodes to visit or free. Words
// are counted in small letters, folded as they are read rather than in a lowered copy of the
// text: a copy of a long document costs more than the counting.
class WordCounter {
public:
    explicit WordCounter(std::string_view text) : text_(text), slots_(1024) {}

    void add(std::size_t offset, std::size_t length) {
        // Most words fit in eight bytes: their first eight, lowered, hash and compare them
        // whole, and only a longer word's tail is looked at byte by byte.
        const std::uint64_t head = loweredHead(offset, length);
        insert({head, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length), 1},
               hashOf(head, offset, length));
    }

    // Adds the counts of another counter of the same text. Its words that this one lacks are
    // kept beside the table rather than put in it: the table of a text of distinct words then
    // never grows to hold both.
    void add(const WordCounter& other) {
        settleApart();
        apart_.reserve(other.used_);
        for (const Slot& slot : other.slots_) {
            if (slot.count == 0) {
                continue;
            }
            if (Slot* known = find(slot, hashOf(slot))) {
                known->count += slot.count;
            } else {
                apart_.push_back(slot);
            }
        }
    }

    // The words counted at least twice, in small letters and in byte order (a shorter prefix
    // first): the order of the word-count list built by ordered insertion.
    std::vector<WordCount> repeated() const {
        std::vector<const Slot*> slots;
        for (const std::vector<Slot>* table : {&slots_, &apart_}) {
            for (const Slot& slot : *table) {
                if (slot.count >= 2) {
                    slots.push_back(&slot);
                }
            }
        }
        // Sorted by the lowered first eight bytes as one number (zero beyond a short word, so a
        // prefix comes first), a longer word's tail only where those are equal: the words are
        // made once, in their final order.
        std::sort(slots.begin(), slots.end(), [this](const Slot* a, const Slot* b) {
            const std::uint64_t x = bytesInOrder(a->head);
            const std::uint64_t y = bytesInOrder(b->head);
            if (x != y) {
                return x < y;
            }
            return tailLess(*a, *b);
        });
        std::vector<WordCount> repeated;
        repeated.reserve(slots.size());
        for (const Slot* slot : slots) {
            repeated.push_back(
                {asciiLowered(text_.substr(slot->offset, slot->length)), slot->count});
        }
        return repeated;
    }

private:
    // Twenty bytes, packed: a text of distinct words (hundreds of thousands) fills tables of
    // megabytes, which are what such a text costs in memory. The hash is worked out again when
    // the table grows rather than kept.
#pragma pack(push, 4)
    struct Slot {
        std::uint64_t head = 0; // the first eight bytes, lowered, zero beyond the word
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        std::int32_t count = 0; // 0 marks a free slot
    };
#pragma pack(pop)

    // The word's slot in the table, or the free slot where it belongs.
    Slot& slotOf(const Slot& word, std::uint32_t hash) {
        std::size_t i = hash & (slots_.size() - 1);
        for (;; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.count == 0 || (slot.head == word.head && slot.length == word.length &&
                                    (word.length <= sizeof word.head ||
                                     sameTail(word.offset, slot.offset, word.length)))) {
                return slot;
            }
        }
    }

    Slot* find(const Slot& word, std::uint32_t hash) {
        Slot& slot = slotOf(word, hash);
        return slot.count == 0 ? nullptr : &slot;
    }

    // Counts a word as many times as the slot says: the word itself, or one counted elsewhere.
    void insert(const Slot& word, std::uint32_t hash) {
        Slot& slot = slotOf(word, hash);
        if (slot.count != 0) {
            slot.count += word.count;
            return;
        }
        slot = word;
        if (++used_ * 10 > slots_.size() * 7) {
            grow();
        }
    }

    // Words added from another counter that may meet those of a third go into the table.
    void settleApart() {
        for (const Slot& word : apart_) {
            insert(word, hashOf(word));
        }
        apart_.clear();
    }

    std::uint64_t loweredHead(std::size_t offset, std::size_t length) const {
        std::uint64_t head = 0;
        if (text_.size() - offset >= sizeof head) {
            // One load and a mask: copying a word's few bytes into the number one by one and
            // reading it back whole would stall on every word.
            std::memcpy(&head, text_.data() + offset, sizeof head);
            if (length < sizeof head) {
                // Keep the bytes of the word, the first in memory, whichever end they load to.
                if constexpr (std::endian::native == std::endian::little) {
                    head &= (std::uint64_t{1} << (8 * length)) - 1;
                } else {
                    head &= ~(~std::uint64_t{0} >> (8 * length));
                }
            }
        } else {
            std::memcpy(&head, text_.data() + offset, std::min(length, sizeof head));
        }
        return asciiLoweredEight(head);
    }

    std::uint32_t hashOf(std::uint64_t head, std::size_t offset, std::size_t length) const {
        std::uint64_t h = (head ^ length) * 0x9E3779B97F4A7C15u;
        for (std::size_t i = sizeof head; i < length; ++i) {
            h = (h ^ static_cast<unsigned char>(asciiLower(text_[offset + i]))) * 0x100000001B3u;
        }
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }

    std::uint32_t hashOf(const Slot& word) const {
        return hashOf(word.head, word.offset, word.length);
    }

    // The head's bytes as a number whose order is theirs, first byte highest.
    static std::uint64_t bytesInOrder(std::uint64_t head) {
        if constexpr (std::endian::native == std::endian::little) {
            return __builtin_bswap64(head);
        } else {
            return head;
        }
    }

    // Of two words whose first eight bytes are the same, lowered: whether a sorts before b.
    bool tailLess(const Slot& a, const Slot& b) const {
        const std::size_t shorter = std::min(a.length, b.length);
        for (std::size_t i = sizeof a.head; i < shorter; ++i) {
            const auto x = static_cast<unsigned char>(asciiLower(text_[a.offset + i]));
            const auto y = static_cast<unsigned char>(asciiLower(text_[b.offset + i]));
            if (x != y) {
                return x < y;
            }
        }
        return a.length < b.length;
    }

    bool sameTail(std::size_t a, std::size_t b, std::size_t length) const {
        for (std::size_t i = sizeof(std::uint64_t); i < length; ++i) {
            if (asciiLower(text_[a + i]) != asciiLower(text_[b + i])) {
                return false;
            }
        }
        return true;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.count != 0) {
                std::size_t i = hashOf(slot) & mask;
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
    std::vector<Slot> apart_; // words of an added counter that the table lacks, each once
};

// One bit for each of up to 64 bytes from p: whether it is a word byte. Made without a branch,
// so that the scan below finds where words start and end from the bits instead of deciding at
// every byte, which a processor cannot predict at the edge of each word.
std::uint64_t wordBits(const char* p, std::size_t n) {
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < n; ++k) {
        bits |= static_cast<std::uint64_t>(Roles[static_cast<unsigned char>(p[k])] & WordByte) << k;
    }
    return bits;
}

// Counts the words that start in [from, to) of the text. A part ends at a byte no word holds,
// or the text's end: that byte is looked at too, for the end of a word that runs up to it.
void countWords(WordCounter& counter, std::string_view text, std::size_t from, std::size_t to) {
    const std::size_t size = text.size();
    // A word is counted when a blank stands before it and a terminator after it.
    const auto take = [&](std::size_t start, std::size_t end) {
        if (start > 0 && text[start - 1] == ' ' && end < size && has(text[end], Terminator)) {
            counter.add(start, end - start);
        }
    };
    const std::size_t last = std::min(to + 1, size);
    std::size_t open = 0;      // where the word that the last block left open starts
    std::uint64_t carried = 0; // whether the last block ended inside a word, in bit 0
    for (std::size_t block = from; block < last; block += 64) {
        const std::uint64_t bits =
            wordBits(text.data() + block, std::min<std::size_t>(64, last - block));
        const std::uint64_t before = (bits << 1) | carried; // bit k: byte k - 1 is a word byte
        std::uint64_t starts = bits & ~before;
        std::uint64_t ends = ~bits & before;
        if (carried != 0 && ends != 0) {
            // The word left open ends first.
            take(open, block + static_cast<std::size_t>(std::countr_zero(ends)));
            ends &= ends - 1;
        }
        while (ends != 0) {
            take(block + static_cast<std::size_t>(std::countr_zero(starts)),
                 block + static_cast<std::size_t>(std::countr_zero(ends)));
            starts &= starts - 1;
            ends &= ends - 1;
        }
        if (starts != 0) {
            open = block + static_cast<std::size_t>(std::countr_zero(starts));
        }
        carried = bits >> 63;
    }
}

// "00007|word": counts of up to five digits sort by value when the whole key is compared as
// text, and equal counts then sort by word.
std::string frequencyKey(const WordCount& wc) {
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

class WordTally::Counter : public WordCounter {
    using WordCounter::WordCounter;
};

WordTally::WordTally(std::string_view joinedText, std::size_t from, std::size_t to)
    : counter_(std::make_unique<Counter>(joinedText)) {
    countWords(*counter_, joinedText, from, to);
}

WordTally::WordTally(WordTally&&) noexcept = default;
WordTally& WordTally::operator=(WordTally&&) noexcept = default;
WordTally::~WordTally() = default;

void WordTally::add(const WordTally& other) {
    counter_->add(*other.counter_);
}

WordLists WordTally::lists() const {
    WordLists lists;
    lists.aToZ = counter_->repeated();
    std::vector<std::string> keys;
    keys.reserve(lists.aToZ.size());
    for (const WordCount& wc : lists.aToZ) {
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

std::size_t wordListCut(std::string_view joinedText, std::size_t at) {
    while (at < joinedText.size() && isWordByte(static_cast<unsigned char>(joinedText[at]))) {
        ++at;
    }
    return std::min(at, joinedText.size());
}

WordLists computeWordLists(std::string_view joinedText) {
    return WordTally(joinedText, 0, joinedText.size()).lists();
}
