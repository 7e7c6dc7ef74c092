// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/StandardOccurrences.h"

#include "analysis/UnicodeSegments.h"

#include <string>
#include <unordered_map>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

// A line as UTF-16 with the UTF-8 byte offset of every unit, and of the end after the last,
// so that the segmenter's positions lead back to the line's bytes. A byte sequence that is no
// UTF-8 becomes U+FFFD, as in the standard measurement.
struct Utf16Line {
    std::u16string text;
    std::vector<std::size_t> byteAt;
};

Utf16Line utf16Line(std::string_view line) {
    Utf16Line out;
    out.text.reserve(line.size());
    out.byteAt.reserve(line.size() + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    const auto length = static_cast<int32_t>(line.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            c = 0xFFFD;
        }
        out.byteAt.push_back(static_cast<std::size_t>(start));
        if (U16_LENGTH(c) == 2) {
            out.text.push_back(static_cast<char16_t>(U16_LEAD(c)));
            out.byteAt.push_back(static_cast<std::size_t>(start));
            out.text.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        } else {
            out.text.push_back(static_cast<char16_t>(c));
        }
    }
    out.byteAt.push_back(line.size());
    return out;
}

} // namespace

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
        ++lineNumber;

        const Utf16Line unicode = utf16Line(line);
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
        if (static_cast<std::int32_t>(found.size()) == limit) {
            break;
        }
    }
    return found;
}
