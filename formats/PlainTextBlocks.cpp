// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PlainTextBlocks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

std::string_view trimmed(std::string_view line) {
    std::size_t begin = 0;
    while (begin < line.size() && (isBlank(line[begin]) || line[begin] == '\r')) {
        ++begin;
    }
    std::size_t end = line.size();
    while (end > begin && (isBlank(line[end - 1]) || line[end - 1] == '\r')) {
        --end;
    }
    return line.substr(begin, end - begin);
}

// Characters of UTF-8 text: bytes that are no continuation byte (10xxxxxx), counted eight at a
// time, since every line of a plain text passes through here.
std::size_t characters(std::string_view text) {
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    std::size_t continuations = 0;
    std::size_t i = 0;
    for (; text.size() - i >= sizeof(std::uint64_t); i += sizeof(std::uint64_t)) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + i, sizeof eight);
        // Each continuation byte's flag moved to its lowest bit, then all eight summed in the
        // top byte by one multiplication.
        const std::uint64_t flags = (eight & ~(eight << 1) & Highs) >> 7;
        continuations += static_cast<std::size_t>((flags * 0x0101010101010101u) >> 56);
    }
    for (; i < text.size(); ++i) {
        continuations += (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 ? 1 : 0;
    }
    return text.size() - continuations;
}

// Where the line from start ends: at its first CR or LF, or the text's end.
std::size_t lineEnd(std::string_view text, std::size_t start) {
    const std::size_t lf = std::min(text.find('\n', start), text.size());
    return std::min(text.substr(0, lf).find('\r', start), lf);
}

// Lower-case roman numerals as outlines number their items: i to xxxix and the like.
bool isRoman(std::string_view label) {
    return !label.empty() && label.size() <= 6 &&
           label.find_first_not_of("ivxl") == std::string_view::npos;
}

// The label of an enumerated item: up to three digits, one letter, or a lower-case roman
// numeral. An upper-case letter with a full stop is left out: it is far more often an initial
// or "I." that a wrap put at the start of a line.
bool isLabel(std::string_view label, char closing) {
    if (label.empty()) {
        return false;
    }
    if (label.size() <= 3 && std::all_of(label.begin(), label.end(), isDigit)) {
        return true;
    }
    if (label.size() == 1 && isUpper(label[0])) {
        return closing == ')';
    }
    return (label.size() == 1 && isLower(label[0])) || isRoman(label);
}

// A line of three or more "=" or "-" and nothing else.
bool isUnderline(std::string_view line) {
    return line.size() >= 3 && (line[0] == '=' || line[0] == '-') &&
           line.find_first_not_of(line[0]) == std::string_view::npos;
}

std::optional<std::size_t> atxHeadingStart(std::string_view line) {
    std::size_t hashes = 0;
    while (hashes < line.size() && line[hashes] == '#') {
        ++hashes;
    }
    if (hashes == 0 || hashes > 6 || hashes >= line.size() || !isBlank(line[hashes])) {
        return std::nullopt;
    }
    return hashes + 1;
}

// A text framed in a box of asterisks, as licences set off their warranty clauses: a border
// of asterisks alone separates blocks, and a line of the box ("*  text  *") is its text.
std::string_view unboxed(std::string_view line) {
    if (line.size() >= 3 && line.find_first_not_of('*') == std::string_view::npos) {
        return {};
    }
    if (line.size() >= 2 && line.front() == '*' && line.back() == '*' &&
        (line.size() == 2 || (isBlank(line[1]) && isBlank(line[line.size() - 2])))) {
        return trimmed(line.substr(1, line.size() - 2));
    }
    return line;
}

bool isUnwrapped(const std::vector<std::string_view>& lines) {
    std::size_t all = 0;
    std::size_t inLongLines = 0;
    for (const std::string_view line : lines) {
        const std::size_t n = characters(trimmed(line));
        all += n;
        inLongLines += n > UnwrappedLineChars ? n : 0;
    }
    return all > 0 && inLongLines * 2 > all;
}

// Where the first "." or ")" stands in a short text, or npos: a plain loop, since every line
// is asked.
std::size_t closingMark(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' || text[i] == ')') {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::optional<std::size_t> listItemStart(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    const std::string_view rest = line.substr(i);
    std::size_t marker = 0;
    static constexpr std::array<std::string_view, 7> Bullets = {
        "-", "*", "+", "\u2022", "\u2023", "\u25E6", "\u25AA"};
    for (const std::string_view bullet : Bullets) {
        if (rest.starts_with(bullet)) {
            marker = bullet.size();
            break;
        }
    }
    if (marker == 0 && !rest.empty()) {
        const bool opened = rest[0] == '(';
        const std::size_t labelStart = opened ? 1 : 0;
        // A label is at most six characters: the search stops there, not at the end of the
        // line.
        const std::size_t close = closingMark(rest.substr(0, labelStart + 7));
        if (close != std::string_view::npos && close <= labelStart + 6 &&
            !(opened && rest[close] != ')') &&
            isLabel(rest.substr(labelStart, close - labelStart), rest[close])) {
            marker = close + 1;
        }
    }
    if (marker == 0 || marker >= rest.size() || !isBlank(rest[marker])) {
        return std::nullopt;
    }
    std::size_t start = i + marker;
    while (start < line.size() && isBlank(line[start])) {
        ++start;
    }
    if (start >= line.size() || line[start] == '\r') {
        return std::nullopt; // a marker with nothing behind it
    }
    return start;
}

namespace {

void collectPlainTextBlocks(std::string_view text, BlockCollector& blocks) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = lineEnd(text, start);
        lines.push_back(text.substr(start, end - start));
        start = end;
        if (start < text.size() && text[start] == '\r') {
            ++start;
        }
        if (start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    const bool unwrapped = isUnwrapped(lines);

    // The block being gathered: its kind and its lines, the last of which an underline can
    // still make a heading.
    BlockKind kind = BlockKind::Paragraph;
    std::vector<std::string_view> pending;
    const auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        blocks.begin(kind);
        for (const std::string_view line : pending) {
            blocks.append(line);
            blocks.append(" ");
        }
        blocks.end();
        pending.clear();
        kind = BlockKind::Paragraph;
    };
    for (const std::string_view raw : lines) {
        const std::string_view line = unboxed(trimmed(raw));
        if (line.empty()) {
            flush();
            continue;
        }
        if (isUnderline(line)) {
            if (!pending.empty()) {
                const std::string_view heading = pending.back();
                pending.pop_back();
                flush();
                kind = BlockKind::Heading;
                pending.push_back(heading);
                flush();
            }
            continue;
        }
        if (const auto start = atxHeadingStart(line)) {
            flush();
            kind = BlockKind::Heading;
            pending.push_back(line.substr(*start));
            flush();
            continue;
        }
        if (const auto start = listItemStart(line)) {
            flush();
            kind = BlockKind::ListItem;
            pending.push_back(line.substr(*start));
            continue;
        }
        if (unwrapped) {
            flush();
        }
        pending.push_back(line);
    }
    flush();
}

} // namespace

DocumentBlocks plainTextBlocks(std::string_view text) {
    BlockCollector blocks(text.size());
    collectPlainTextBlocks(text, blocks);
    return blocks.finish();
}

std::string plainTextBlocksJoined(std::string_view text) {
    BlockCollector blocks(text.size());
    collectPlainTextBlocks(text, blocks);
    return blocks.finishText();
}
