// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/VisibleText.h"

#include "system/Encoding.h"

namespace {

constexpr char Hex[] = "0123456789abcdef";

void appendHex(std::string& out, std::string_view prefix, char32_t value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += Hex[(value >> shift) & 0x0F];
    }
}

// Characters beyond ASCII that are shown as "\uXXXX": the C1 controls, which terminals obey;
// the line and paragraph separators, which break a line in a list or a message box; and the
// marks, embeddings, overrides and isolates of bidirectional text, which turn the rest of a
// line around so that "txt.exe" can read as "exe.txt".
bool isHiddenCharacter(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F ||
           c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string visible(std::string_view bytes, bool keepTabs) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t start = i;
        const std::optional<char32_t> c = platform::nextUtf8(bytes, i);
        if (!c) {
            for (std::size_t b = start; b < i; ++b) {
                appendHex(out, "\\x", static_cast<unsigned char>(bytes[b]), 2);
            }
        } else if (*c == '\t' && keepTabs) {
            out += '\t';
        } else if (*c < 0x20 || *c == 0x7F) {
            switch (*c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                appendHex(out, "\\x", *c, 2);
            }
        } else if (isHiddenCharacter(*c)) {
            appendHex(out, "\\u", *c, 4);
        } else {
            out.append(bytes, start, i - start);
        }
    }
    return out;
}

} // namespace

std::string visibleText(std::string_view bytes) {
    return visible(bytes, false);
}

std::string visibleLine(std::string_view line) {
    return visible(line, true);
}
