// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SyllableTable.h"

#include "analysis/PackedWords.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace {

struct Entry {
    std::string_view word;
    std::uint8_t syllables;
};

// Read only while compiling: the program keeps the packed form below.
constexpr Entry Entries[] = {
#include "analysis/SyllableTable.inc"
};

constexpr auto WordOf = [](const Entry& entry) { return entry.word; };

constexpr PackedWords<std::size(Entries), packedBytes(Entries, WordOf)> Words(Entries, WordOf);

constexpr auto Syllables = [] {
    std::array<std::uint8_t, std::size(Entries)> syllables{};
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        syllables[i] = Entries[i].syllables;
    }
    return syllables;
}();

// The lookup below needs the words in strictly rising byte order: no word out of place, none
// twice.
static_assert(Words.sortedStrictly(),
              "analysis/SyllableTable.inc must be sorted, without duplicates");

} // namespace

std::optional<int> dictionarySyllables(std::string_view word) {
    const std::size_t at = Words.find(word);
    if (at == Words.size()) {
        return std::nullopt;
    }
    return Syllables[at];
}
