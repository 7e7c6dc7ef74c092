// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/LyAdverbs.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr std::string_view Table[] = {
#include "analysis/LyAdverbTable.inc"
};

static_assert(std::ranges::is_sorted(Table), "scripts/generate-ly-adverbs writes a sorted table");

constexpr std::array<std::string_view, 6> AdverbEndings = {"ingly", "fully", "ously",
                                                           "ively", "ably",  "ibly"};
constexpr std::size_t ShortestByEnding = 8;

} // namespace

bool isLyAdverb(std::string_view key) {
    if (!key.ends_with("ly")) {
        return false;
    }
    if (std::ranges::binary_search(Table, key)) {
        return true;
    }
    return key.size() >= ShortestByEnding &&
           std::ranges::any_of(AdverbEndings,
                               [&](std::string_view ending) { return key.ends_with(ending); });
}
