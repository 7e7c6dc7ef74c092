// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/MarkdownBlocks.h"

#include "formats/HtmlBlocks.h"
#include "formats/PlainTextBlocks.h"
#include "system/Encoding.h"

#include <md4c.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

std::string utf8Of(std::uint32_t code) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::string(ReplacementCharacter);
    }
    std::string out;
    platform::appendUtf8(out, static_cast<char32_t>(code));
    return out;
}

// md4c hands an entity over as written. Numeric ones decode exactly; of the named ones, those
// writers of prose use; any other stays as written, a symbol that is no word either way.
std::string decodeEntity(std::string_view entity) {
    if (entity.size() < 3 || entity.front() != '&' || entity.back() != ';') {
        return std::string(entity);
    }
    const std::string_view name = entity.substr(1, entity.size() - 2);
    if (name.front() == '#') {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (error != std::errc{} || end != digits.data() + digits.size()) {
            return std::string(ReplacementCharacter);
        }
        return utf8Of(code);
    }
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 19> Named{{
        {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},
        {"apos", '\''},    {"nbsp", 0xA0},    {"shy", 0xAD},     {"copy", 0xA9},
        {"reg", 0xAE},     {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018},
        {"rsquo", 0x2019}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"hellip", 0x2026},
        {"euro", 0x20AC},  {"trade", 0x2122}, {"middot", 0xB7},
    }};
    for (const auto& [known, code] : Named) {
        if (name == known) {
            return utf8Of(code);
        }
    }
    return std::string(entity);
}

class MarkdownReader {
public:
    DocumentBlocks read(std::string_view text) {
        MD_PARSER parser{};
        parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS;
        parser.enter_block = [](MD_BLOCKTYPE type, void*, void* self) {
            static_cast<MarkdownReader*>(self)->enterBlock(type);
            return 0;
        };
        parser.leave_block = [](MD_BLOCKTYPE type, void*, void* self) {
            static_cast<MarkdownReader*>(self)->leaveBlock(type);
            return 0;
        };
        parser.enter_span = [](MD_SPANTYPE type, void*, void* self) {
            static_cast<MarkdownReader*>(self)->imageDepth_ += type == MD_SPAN_IMG ? 1 : 0;
            return 0;
        };
        parser.leave_span = [](MD_SPANTYPE type, void*, void* self) {
            static_cast<MarkdownReader*>(self)->imageDepth_ -= type == MD_SPAN_IMG ? 1 : 0;
            return 0;
        };
        parser.text = [](MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* self) {
            static_cast<MarkdownReader*>(self)->addText(type, std::string_view(chars, size));
            return 0;
        };
        md_parse(text.data(), static_cast<MD_SIZE>(text.size()), &parser, this);
        return blocks_.finish();
    }

private:
    void enterBlock(MD_BLOCKTYPE type) {
        switch (type) {
        case MD_BLOCK_H:
            blocks_.begin(BlockKind::Heading);
            break;
        case MD_BLOCK_P:
            blocks_.begin();
            break;
        case MD_BLOCK_LI:
            blocks_.begin(BlockKind::ListItem);
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            blocks_.begin(BlockKind::TableCell);
            break;
        case MD_BLOCK_CODE:
            ++codeDepth_;
            break;
        case MD_BLOCK_HTML:
            html_.clear();
            inHtml_ = true;
            break;
        default:
            break;
        }
    }

    void leaveBlock(MD_BLOCKTYPE type) {
        switch (type) {
        case MD_BLOCK_H:
        case MD_BLOCK_P:
        case MD_BLOCK_LI:
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            blocks_.end();
            break;
        case MD_BLOCK_CODE:
            --codeDepth_;
            break;
        case MD_BLOCK_HTML:
            inHtml_ = false;
            addHtmlBlock();
            break;
        default:
            break;
        }
    }

    void addText(MD_TEXTTYPE type, std::string_view text) {
        if (inHtml_) {
            html_ += text;
            return;
        }
        if (codeDepth_ > 0 || imageDepth_ > 0) {
            return;
        }
        switch (type) {
        case MD_TEXT_NORMAL:
        case MD_TEXT_CODE:
            blocks_.append(text);
            break;
        case MD_TEXT_NULLCHAR:
            blocks_.append(ReplacementCharacter);
            break;
        case MD_TEXT_BR:
        case MD_TEXT_SOFTBR:
            blocks_.append(" ");
            break;
        case MD_TEXT_ENTITY:
            blocks_.append(decodeEntity(text));
            break;
        default: // inline HTML: tags and comments
            break;
        }
    }

    // A block of HTML stands between Markdown blocks: its own blocks follow theirs. One too
    // deeply nested for the HTML parser gives nothing.
    void addHtmlBlock() {
        const std::optional<DocumentBlocks> found = htmlBlocks(html_);
        if (!found) {
            return;
        }
        for (const DocumentBlock& block : *found) {
            blocks_.begin(block.kind);
            blocks_.append(block.text);
            blocks_.end();
        }
    }

    BlockCollector blocks_;
    int codeDepth_ = 0;
    int imageDepth_ = 0;
    bool inHtml_ = false;
    std::string html_;
};

// The length of the YAML front matter at the start of the text, its closing line included;
// 0 when there is none.
std::size_t frontMatterLength(std::string_view text) {
    const auto lineAt = [&](std::size_t start) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        while (line.ends_with(' ') || line.ends_with('\t')) {
            line.remove_suffix(1);
        }
        return std::pair{line, end == std::string_view::npos ? text.size() : end + 1};
    };
    auto [first, next] = lineAt(0);
    if (first != "---") {
        return 0;
    }
    while (next < text.size()) {
        const auto [line, after] = lineAt(next);
        if (line == "---" || line == "...") {
            return after;
        }
        next = after;
    }
    return 0; // never closed: a thematic break, not front matter
}

// How many block quotes and list items the line opens at its start.
std::size_t containersOpened(std::string_view line) {
    std::size_t depth = 0;
    std::size_t i = 0;
    const auto blankAt = [&](std::size_t at) {
        return at >= line.size() || line[at] == ' ' || line[at] == '\t';
    };
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i >= line.size()) {
            return depth;
        }
        if (line[i] == '>') {
            ++i;
        } else if ((line[i] == '-' || line[i] == '*' || line[i] == '+') && blankAt(i + 1)) {
            ++i;
        } else {
            std::size_t digits = 0;
            while (i + digits < line.size() && digits < 10 && line[i + digits] >= '0' &&
                   line[i + digits] <= '9') {
                ++digits;
            }
            if (digits == 0 || i + digits >= line.size() ||
                (line[i + digits] != '.' && line[i + digits] != ')') || !blankAt(i + digits + 1)) {
                return depth;
            }
            i += digits + 1;
        }
        ++depth;
    }
}

bool nestsTooDeep(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (containersOpened(text.substr(start, end - start)) > MaxMarkdownNesting) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

DocumentBlocks markdownBlocks(std::string_view text) {
    text.remove_prefix(frontMatterLength(text));
    if (nestsTooDeep(text)) {
        return plainTextBlocks(text);
    }
    return MarkdownReader().read(text);
}
