// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardOccurrences.h"

#include "analysis/UnicodeSegments.h"

#include <string>
#include <unordered_map>

// Walks the text line by line, splits each line into words and keeps the lines where a word's key
// equals the one asked for, with the byte place of each match. The verdict on a spelling is
// remembered across lines, so its key is worked out once. An empty word or a limit below one gives
// an empty list.
std::vector<OccurrenceLine> findStandardOccurrences(std::string_view joinedText,
                                                    std::string_view word, std::int32_t limit) {
    std::vector<OccurrenceLine> found;
    if (word.empty() || limit <= 0) {
        return found;
    }
    WordSegmenter segmenter;
    // A text repeats a few thousand spellings: each is folded once.
    std::unordered_map<std::u16string, bool> matches;
    std::int32_t lineNumber = 0;
    while (!joinedText.empty()) {
        const std::size_t end = joinedText.find('\n');
        const std::string_view line = joinedText.substr(0, end);
        joinedText =
            end == std::string_view::npos ? std::string_view() : joinedText.substr(end + 1);
        // Raised before lines without a match are skipped, so numbers start at 1 and follow the
        // text.
        ++lineNumber;

        const MappedUtf16 unicode = mappedUtf16FromUtf8(line);
        const std::u16string_view all(unicode.text);
        std::vector<std::size_t> starts;
        std::vector<std::size_t> lengths;
        for (const WordSpan& span : segmenter.words(all)) {
            const std::u16string_view spelling =
                all.substr(static_cast<std::size_t>(span.start),
                           static_cast<std::size_t>(span.end - span.start));
            auto known = matches.find(std::u16string(spelling));
            if (known == matches.end()) {
                known = matches.emplace(std::u16string(spelling), wordKey(spelling) == word).first;
            }
            if (known->second) {
                // Spans count UTF-16 units, the result bytes: in "é cat", with é as one code
                // point, "cat" starts at unit 2 but byte 3.
                const std::size_t from = unicode.byteAt[static_cast<std::size_t>(span.start)];
                starts.push_back(from);
                lengths.push_back(unicode.byteAt[static_cast<std::size_t>(span.end)] - from);
            }
        }
        if (starts.empty()) {
            continue;
        }
        found.push_back({.lineNumber = lineNumber,
                         .text = std::string(line),
                         .wordStarts = std::move(starts),
                         .wordLengths = std::move(lengths)});
        // Checked after each added line, so equality is enough.
        if (static_cast<std::int32_t>(found.size()) == limit) {
            break;
        }
    }
    return found;
}
