// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Occurrences.h"

#include "analysis/WordLists.h"
#include "system/StringSearch.h"
#include "system/TextFile.h"

namespace {

// Position (1-based, in spaced) of the first whole-word occurrence of word, or 0.
int firstWholeWord(std::string_view spaced, std::string_view word) {
    const long long lastFit =
        static_cast<long long>(spaced.size()) - static_cast<long long>(word.size()) + 1;
    int at = findFrom(word, spaced, 1, 0);
    while (at != 0) {
        const std::size_t start = static_cast<std::size_t>(at - 1);
        const std::size_t end = start + word.size();
        const bool clearBefore =
            start == 0 || !isWordChar(static_cast<unsigned char>(spaced[start - 1]));
        const bool clearAfter =
            end >= spaced.size() || !isWordChar(static_cast<unsigned char>(spaced[end]));
        if (clearBefore && clearAfter) {
            return at;
        }
        // findFrom pulls a start behind the last fit back onto it and would return this very
        // occurrence again.
        if (at + 1 > lastFit) {
            return 0;
        }
        at = findFrom(word, spaced, at + 1, 0);
    }
    return 0;
}

} // namespace

std::string computeOccurrenceText(const std::vector<std::string>& lines, std::string_view word,
                                  std::int32_t limit) {
    std::string text;
    if (word.empty() || limit <= 0) {
        return text;
    }
    std::int32_t matching = 0;
    std::string spaced;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The leading blank gives a word at the start of the line a non-word character in front.
        spaced.assign(1, ' ');
        spaced += lines[i];
        const int at = firstWholeWord(spaced, word);
        if (at == 0) {
            continue;
        }
        text += "Line ";
        text += std::to_string(i + 1);
        text += ":\r\n";
        text.append(spaced, static_cast<std::size_t>(at - 1));
        text += "\r\n\r\n";
        // Matching lines beyond the limit are left out, so there is no need to look for them.
        if (++matching == limit) {
            break;
        }
    }
    return text;
}
