// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/HtmlText.h"

#include "system/AsciiCase.h"
#include "system/StringSearch.h"

#include <array>
#include <utility>

namespace {

struct Entity {
    std::string_view name; // lower case, as the folded token
    std::string_view replacement;
};

// Typographic quotes become plain ASCII quotes, so that the word lists and the sentence rules
// see ordinary punctuation; dashes get blanks around them, so they never glue two words.
constexpr std::array<Entity, 43> Entities{{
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
constexpr std::array<BlockTag, 4> BlockTags{{
    {"</tr>", "\n"},
    {"<br>", "\n"},
    {"</table>", "\n"},
    {"<p>", "\n\n"},
}};

// In characters, not bytes: a letter beyond ASCII takes two to four bytes of UTF-8, and must
// not bring a ">" or ";" into view sooner than a letter of one byte would.
constexpr std::size_t TagLookAhead = 8;
constexpr std::size_t EntityLookAhead = 12;
constexpr std::size_t Padding = 30;

// The first count characters of the UTF-8 text (all of it when it has fewer).
std::string_view firstChars(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count-- == 0) {
            break; // the first byte of the character after the last one wanted
        }
    }
    return text.substr(0, i);
}

// At a "<": the tag runs to its ">" within the look-ahead, or over the whole look-ahead. One
// of the block tags stands for its line breaks and ends there; for any other the text stays in
// a tag. Returns whether it does.
bool readTag(std::string_view ahead, std::string_view& piece, std::size_t& tokenLength) {
    const std::size_t close = ahead.find('>');
    if (close == std::string_view::npos) {
        tokenLength = ahead.size();
        return true;
    }
    tokenLength = close + 1;
    bool inTag = true;
    const std::string tag = asciiLowered(ahead.substr(0, tokenLength));
    for (const BlockTag& block : BlockTags) {
        if (tag == block.tag) {
            piece = block.lineBreaks;
            inTag = false;
        }
    }
    return inTag;
}

// At a "&" outside a tag: an entity ends at its ";" within the look-ahead and becomes its
// replacement when the table knows it, else stays as written.
void readEntity(std::string_view src, std::size_t p, std::string_view& piece,
                std::size_t& tokenLength) {
    const std::string_view ahead = firstChars(src.substr(p), EntityLookAhead);
    const std::size_t semicolon = ahead.find(';');
    if (semicolon == std::string_view::npos) {
        return;
    }
    tokenLength = semicolon + 1;
    piece = ahead.substr(0, tokenLength);
    const std::string token = asciiLowered(piece);
    for (const Entity& entity : Entities) {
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

bool isBlankOrLineEnd(char c) {
    return c == ' ' || c == '\n';
}

} // namespace

void stripHtml(std::string& text) {
    if (text.empty()) {
        return;
    }
    text.append(Padding, ' ');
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

        // A line end of the page is a blank, unless a line end or a tag stands before it.
        if (c == '\n') {
            piece = (before == '\n' || before == '>') ? std::string_view{} : std::string_view{" "};
        }
        if (c == '<') {
            inTag = readTag(firstChars(src.substr(p), TagLookAhead), piece, tokenLength);
        }
        if (c == ' ' && (before == ' ' || before == '\n')) {
            piece = {};
        }
        if (c == '&' && !inTag) {
            readEntity(src, p, piece, tokenLength);
        }
        if (!inTag) {
            out += piece;
        }
        p += tokenLength;
        if (inTag && src[p - 1] == '>') {
            inTag = false;
        }
    }
    while (!out.empty() && isBlankOrLineEnd(out.back())) {
        out.pop_back();
    }
    text = std::move(out);
}

// Keeps what stands between the end of the opening body tag and "</body"; everything else of
// the page (head, title, scripts before the body) goes.
void cutToBody(std::string& text) {
    const int bodyTag = findFrom("<body", text, 1);
    const int bodyTagEnd = findFrom(">", text, bodyTag);
    const int bodyEnd = findFrom("</body", text, 1);
    const long long count = static_cast<long long>(bodyEnd) - bodyTagEnd - 1;
    if (count <= 0) {
        text.clear();
        return;
    }
    const std::size_t from = static_cast<std::size_t>(bodyTagEnd);
    text.erase(std::min(text.size(), from + static_cast<std::size_t>(count)));
    text.erase(0, std::min(text.size(), from));
}
