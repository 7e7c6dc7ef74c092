// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/LyAdverbs.h"

#include "analysis/PackedWords.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Read only while compiling: the program keeps the packed form below.
constexpr std::string_view Source[] = {
#include "analysis/LyAdverbTable.inc"
};

constexpr auto Itself = [](std::string_view word) { return word; };

constexpr PackedWords<std::size(Source), packedBytes(Source, Itself)> Table(Source, Itself);

// The lookup halves the list by byte order, so a misplaced word could be missed; one out of order
// or repeated stops the build here.
static_assert(Table.sortedStrictly(), "scripts/generate-ly-adverbs writes a sorted table");

constexpr std::array<std::string_view, 6> AdverbEndings = {"ingly", "fully", "ously",
                                                           "ively", "ably",  "ibly"};
// Counted in bytes of the key. It keeps out short words such as "jingly", six bytes, an adjective
// that ends in -ingly.
constexpr std::size_t ShortestByEnding = 8;

} // namespace

bool isLyAdverb(std::string_view key) {
    if (!key.ends_with("ly")) {
        return false;
    }
    if (Table.find(key) != Table.size()) {
        return true;
    }
    // Only words the table lacks get here: "friendly" has the eight bytes but none of the endings,
    // so it gives false.
    return key.size() >= ShortestByEnding &&
           std::ranges::any_of(AdverbEndings,
                               [&](std::string_view ending) { return key.ends_with(ending); });
}
