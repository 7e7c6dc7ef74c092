// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/StringSearch.h"

#include "system/AsciiCase.h"

// Searches text by plain comparison at each possible start, folding ASCII case, and splits text at
// the first hit. Positions are 1-based so that 0 can mean not found. splitAtFirst turns the
// position back into an offset.
int findFrom(std::string_view sub, std::string_view text, int start) {
    if (text.empty() || sub.empty()) {
        return 0;
    }
    // Signed, because sub may be longer than text: sizes 5 and 3 give 3, while sizes 2 and 3 give
    // 0 and the loop never runs.
    const long long lastStart =
        static_cast<long long>(text.size()) - static_cast<long long>(sub.size()) + 1;
    long long p = start;
    if (p > lastStart) {
        p = lastStart;
    }
    if (p < 1) {
        p = 1;
    }
    auto same = [](char a, char b) { return asciiLower(a) == asciiLower(b); };
    for (; p <= lastStart; ++p) {
        const std::size_t at = static_cast<std::size_t>(p - 1);
        if (!same(text[at], sub[0])) {
            continue;
        }
        std::size_t k = 1;
        while (k < sub.size() && same(text[at + k], sub[k])) {
            ++k;
        }
        if (k == sub.size()) {
            return static_cast<int>(p);
        }
    }
    return 0;
}

void splitAtFirst(std::string_view text, std::string_view delimiter, std::string& front,
                  std::string& back) {
    if (text.empty()) {
        return;
    }
    const int p = findFrom(delimiter, text, 1);
    if (p == 0) {
        return;
    }
    const std::size_t at = static_cast<std::size_t>(p - 1);
    front.assign(text.substr(0, at));
    back.assign(text.substr(at + delimiter.size()));
}
