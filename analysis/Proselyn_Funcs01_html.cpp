/*
 * Reduces HTML to plain text in one pass from left to right. Each step of StripHtml takes a token
 * (a character, a short tag, the first stretch of a longer tag, or an entity), works out the piece
 * of text it stands for, and appends that piece unless a tag is open. The open tag is the only
 * state carried between steps; blanks and line ends are judged by the source character before
 * them, not by what was written. Tags and entities are folded to lower case before they are
 * compared with the tables.
 */
#include "analysis/Proselyn_Funcs01.h"

#include <array>
#include <utility>

namespace {

struct Entity {
    std::string_view name; // lower case, as the folded token
    std::string_view replacement;
};

// Typographic quotes become plain ASCII quotes, so that the word lists and the sentence rules
// see ordinary punctuation; dashes get blanks around them, so they never glue two words.
constexpr std::array<Entity, 43> kEntities{{
    {"&#145;", "'"},    {"&#146;", "'"},    {"&quot;", "\""},  {"&#34;", "\""},
    {"&bdquo;", "\""},  {"&ldquo;", "\""},  {"&lsquo;", "\""}, {"&rdquo;", "\""},
    {"&rsquo;", "\""},  {"&sbquo;", "\""},  {"&#8216;", "\""}, {"&#8217;", "\""},
    {"&#8218;", "\""},  {"&#8220;", "\""},  {"&#8221;", "\""}, {"&#8222;", "\""},
    {"&#147;", "\""},   {"&#148;", "\""},   {"&amp;", "&"},    {"&gt;", ">"},
    {"&lt;", "<"},      {"&nbsp;", " "},    {"&lang;", "<"},   {"&#9001;", "<"},
    {"&rang;", ">"},    {"&#9002;", ">"},   {"&#151;", " - "}, {"&#150;", " - "},
    {"&minus;", " - "}, {"&#8722;", " - "}, {"&lowast;", "*"}, {"&#8727;", "*"},
    {"&trade;", "TM"},  {"&#8482;", "TM"},  {"&copy;", "(c)"}, {"&#169;", "(c)"},
    {"&tilde;", "~"},   {"&#732;", "~"},    {"&reg;", "(R)"},  {"&#174;", "(R)"},
    {"&#8230;", "..."}, {"&#133;", "..."},  {"&#8364;", ", "},
}};

// Only the spelled-out forms count as block tags; "<br/>" or "<p class=x>" vanish like any tag.
struct BlockTag {
    std::string_view tag;
    std::string_view lineBreaks;
};
constexpr std::array<BlockTag, 4> kBlockTags{{
    {"</tr>", "\r\n"},
    {"<br>", "\r\n"},
    {"</table>", "\r\n"},
    {"<p>", "\r\n\r\n"},
}};

// Must reach the end of the longest block tag: "</table>" has exactly 8 characters. A longer tag
// added to the table would never match.
constexpr std::size_t kTagLookAhead = 8;
constexpr std::size_t kEntityLookAhead = 12;
constexpr std::size_t kPadding = 30;

std::string FoldedAscii(std::string_view s) {
    std::string folded(s);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

bool IsBlankOrLineEnd(char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

void StripHtml(std::string& text) {
    if (text.empty()) {
        return;
    }
    text.append(kPadding, ' ');
    // A view into text, so text must not change until the result is moved into it at the end.
    const std::string_view src = text;
    std::string out;
    out.reserve(src.size());
    bool inTag = false;
    std::size_t p = 0;
    while (p < src.size()) {
        const char c = src[p];
        const char before = p > 0 ? src[p - 1] : '\0';
        std::size_t tokenLength = 1;
        std::string_view piece = src.substr(p, 1);

        // The CR before it has already given the blank. In "a\r\n  b" the CR becomes a blank, and
        // the LF and both blanks behind it vanish, leaving "a b".
        if (c == '\n') {
            piece = {};
        }
        if (c == '\r') {
            piece = (before == '\r' || before == '\n' || before == '>') ? std::string_view{}
                                                                        : std::string_view{" "};
        }
        if (c == '<') {
            inTag = true;
            const std::string_view ahead = src.substr(p, kTagLookAhead);
            const std::size_t close = ahead.find('>');
            if (close != std::string_view::npos) {
                tokenLength = close + 1;
                const std::string tag = FoldedAscii(ahead.substr(0, tokenLength));
                for (const BlockTag& block : kBlockTags) {
                    if (tag == block.tag) {
                        piece = block.lineBreaks;
                        inTag = false;
                    }
                }
            } else {
                // No end in reach, so this is no block tag: the stretch is skipped with the tag
                // left open, and the rest goes by until a ">" closes it.
                tokenLength = ahead.size();
            }
        }
        if (c == ' ' && (before == ' ' || before == '\r' || before == '\n')) {
            piece = {};
        }
        if (c == '&' && !inTag) {
            const std::string_view ahead = src.substr(p, kEntityLookAhead);
            const std::size_t semicolon = ahead.find(';');
            // Without a semicolon in reach the "&" is plain text, as in "R&D". An entity that is
            // not in the table is copied as it was written.
            if (semicolon != std::string_view::npos) {
                tokenLength = semicolon + 1;
                piece = ahead.substr(0, tokenLength);
                const std::string token = FoldedAscii(piece);
                for (const Entity& entity : kEntities) {
                    if (token == entity.name) {
                        piece = entity.replacement;
                        break;
                    }
                }
                // An em dash written as entity and hyphen would otherwise give " - -".
                if (token == "&#151;" && p + 6 < src.size() && src[p + 6] == '-') {
                    ++tokenLength;
                }
            }
        }
        if (!inTag) {
            out += piece;
        }
        p += tokenLength;
        // Closed only after the output step, so that the ">" itself is not written.
        if (inTag && src[p - 1] == '>') {
            inTag = false;
        }
    }
    // Removes the padding added above, along with line breaks from closing block tags; a page of
    // nothing but tags ends up empty.
    while (!out.empty() && IsBlankOrLineEnd(out.back())) {
        out.pop_back();
    }
    text = std::move(out);
}
