// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SyllableTable.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

struct Entry {
    std::string_view word;
    std::uint8_t syllables;
};

constexpr Entry Entries[] = {
#include "analysis/SyllableTable.inc"
};

// The lookup below needs the words in strictly rising byte order: no word out of place, none
// twice.
constexpr bool strictlySorted() {
    return std::adjacent_find(std::begin(Entries), std::end(Entries),
                              [](const Entry& a, const Entry& b) { return !(a.word < b.word); }) ==
           std::end(Entries);
}
static_assert(strictlySorted(), "analysis/SyllableTable.inc must be sorted, without duplicates");

} // namespace

std::optional<int> dictionarySyllables(std::string_view word) {
    const auto* found =
        std::lower_bound(std::begin(Entries), std::end(Entries), word,
                         [](const Entry& entry, std::string_view w) { return entry.word < w; });
    if (found == std::end(Entries) || found->word != word) {
        return std::nullopt;
    }
    return found->syllables;
}
