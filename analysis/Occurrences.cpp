// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Occurrences.h"

#include "analysis/WordLists.h"
#include "system/AsciiCase.h"

namespace {

bool sameFolded(std::string_view text, std::size_t at, std::string_view word) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (asciiLower(text[at + k]) != asciiLower(word[k])) {
            return false;
        }
    }
    return true;
}

// Where word stands as a whole word in line, from `from` on, or npos.
std::size_t nextWholeWord(std::string_view line, std::string_view word, std::size_t from) {
    if (word.size() > line.size()) {
        return std::string_view::npos;
    }
    for (std::size_t start = from; start + word.size() <= line.size(); ++start) {
        if (!sameFolded(line, start, word)) {
            continue;
        }
        const std::size_t end = start + word.size();
        const bool clearBefore =
            start == 0 || !isWordChar(static_cast<unsigned char>(line[start - 1]));
        const bool clearAfter =
            end >= line.size() || !isWordChar(static_cast<unsigned char>(line[end]));
        if (clearBefore && clearAfter) {
            return start;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::vector<OccurrenceLine> findOccurrences(std::string_view joinedText, std::string_view word,
                                            std::int32_t limit) {
    std::vector<OccurrenceLine> found;
    if (word.empty() || limit <= 0) {
        return found;
    }
    std::int32_t lineNumber = 0;
    std::string spaced;
    while (!joinedText.empty()) {
        const std::size_t end = joinedText.find('\n');
        const std::string_view line = joinedText.substr(0, end);
        joinedText =
            end == std::string_view::npos ? std::string_view() : joinedText.substr(end + 1);
        ++lineNumber;
        // The leading blank gives a word at the start of the line a non-word character in front
        // (and a word that begins with a blank a place to match there).
        spaced.assign(1, ' ');
        spaced += line;
        const std::size_t first = nextWholeWord(spaced, word, 0);
        if (first == std::string_view::npos) {
            continue;
        }
        OccurrenceLine occurrence{lineNumber, spaced.substr(first), {}, {}};
        for (std::size_t at = 0; at != std::string_view::npos;
             at = nextWholeWord(occurrence.text, word, at + word.size())) {
            occurrence.wordStarts.push_back(at);
        }
        found.push_back(std::move(occurrence));
        // Matching lines beyond the limit are left out, so there is no need to look for them.
        if (static_cast<std::int32_t>(found.size()) == limit) {
            break;
        }
    }
    return found;
}
