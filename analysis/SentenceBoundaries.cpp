// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/SentenceBoundariesInternal.h"

#include "analysis/UnicodeSegments.h"

#include <array>
#include <optional>

#include <unicode/uchar.h>

namespace {

// The sentence break classes the scanner tells apart; Unknown sends a paragraph to ICU.
// The kinds before ATerm are those that end nothing and need no look of their own.
enum class Kind : std::uint8_t {
    Other,
    Close,
    Sp,
    Lower,
    Upper,
    OLetter,
    SContinue,
    ATerm,
    STerm,
    LineEnd,
    Unknown
};

Kind kindFromIcu(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
        return Kind::Unknown; // half of a character beyond the BMP
    }
    switch (u_getIntPropertyValue(c, UCHAR_SENTENCE_BREAK)) {
    case U_SB_ATERM:
        return Kind::ATerm;
    case U_SB_STERM:
        return Kind::STerm;
    case U_SB_CLOSE:
        return Kind::Close;
    case U_SB_SP:
        return Kind::Sp;
    case U_SB_LOWER:
        return Kind::Lower;
    case U_SB_UPPER:
        return Kind::Upper;
    case U_SB_OLETTER:
        return Kind::OLetter;
    case U_SB_SCONTINUE:
        return Kind::SContinue;
    case U_SB_CR:
    case U_SB_LF:
    case U_SB_SEP:
        return Kind::LineEnd;
    case U_SB_EXTEND:
    case U_SB_FORMAT:
        return Kind::Unknown; // ignored between the characters they follow: ICU decides
    default:
        return Kind::Other; // Numeric among them: it matters only right after ATerm
    }
}

constexpr char16_t TableSize = 0x800;

// ICU's classes of the first code points, read once; the rest are asked for one by one.
const std::array<Kind, TableSize>& kindTable() {
    static const std::array<Kind, TableSize> kinds = [] {
        std::array<Kind, TableSize> table{};
        for (char16_t c = 0; c < TableSize; ++c) {
            table[c] = kindFromIcu(c);
        }
        return table;
    }();
    return kinds;
}

class Scanner {
public:
    Scanner(std::u16string_view text, std::vector<int32_t>& boundaries)
        : text_(text), boundaries_(boundaries), table_(kindTable()) {}

    // Boundaries of the paragraph from `from` to its line end (which `lineEnd` is set to) or
    // the text's end, if all its characters are known: a boundary falls only after a
    // terminator, its closing marks and its blanks (SB11), unless a number (SB6) or a capital
    // after a letter (SB7) follows a full stop at once, a lower-case word follows a full stop
    // after other characters (SB8), or a comma-like mark or another terminator follows (SB8a);
    // never before the line end (SB9, SB10). Returns false, its boundaries half added, at the
    // first character it does not know.
    bool paragraph(std::size_t from, std::size_t& lineEnd) {
        const std::size_t size = text_.size();
        std::size_t i = from;
        for (;;) {
            Kind kind = Kind::LineEnd;
            while (i < size && (kind = kindOf(i)) < Kind::ATerm) {
                ++i;
            }
            if (i == size || kind == Kind::LineEnd) {
                lineEnd = i;
                return true;
            }
            if (kind == Kind::Unknown) {
                return false;
            }
            std::size_t j = i + 1;
            if (kind == Kind::ATerm && j < size) {
                const Kind next = kindOf(j);
                const Kind before = i > from ? kindOf(i - 1) : Kind::Other;
                if (isNumeric(text_[j]) ||
                    (next == Kind::Upper && (before == Kind::Upper || before == Kind::Lower))) {
                    i = j;
                    continue;
                }
            }
            while (j < size && kindOf(j) == Kind::Close) {
                ++j;
            }
            while (j < size && kindOf(j) == Kind::Sp) {
                ++j;
            }
            if (j < size) {
                const Kind next = kindOf(j);
                const bool goesOn = next == Kind::SContinue || next == Kind::ATerm ||
                                    next == Kind::STerm || next == Kind::LineEnd ||
                                    (kind == Kind::ATerm && lowerFollows(j));
                if (!goesOn) {
                    boundaries_.push_back(static_cast<int32_t>(j));
                }
            }
            i = j;
        }
    }

private:
    Kind kindOf(std::size_t i) const {
        const char16_t c = text_[i];
        return c < TableSize ? table_[c] : kindFromIcu(c);
    }

    static bool isNumeric(char16_t c) {
        return u_getIntPropertyValue(c, UCHAR_SENTENCE_BREAK) == U_SB_NUMERIC;
    }

    // Whether a lower-case letter comes from `from` on before any letter, terminator or the
    // line end (SB8).
    bool lowerFollows(std::size_t from) const {
        for (std::size_t k = from; k < text_.size(); ++k) {
            switch (kindOf(k)) {
            case Kind::Lower:
                return true;
            case Kind::Upper:
            case Kind::OLetter:
            case Kind::ATerm:
            case Kind::STerm:
            case Kind::LineEnd:
            case Kind::Unknown:
                return false;
            default:
                break;
            }
        }
        return false;
    }

    std::u16string_view text_;
    std::vector<int32_t>& boundaries_;
    const std::array<Kind, TableSize>& table_;
};

// Where the line end that starts at `at` ends: CR LF is one.
std::size_t pastLineEnd(std::u16string_view text, std::size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? at + 2 : at + 1;
}

} // namespace

IcuSentenceBreaker::IcuSentenceBreaker()
    : breaks_(&icu::BreakIterator::createSentenceInstance, "sentence boundaries") {}

void IcuSentenceBreaker::addBoundaries(std::u16string_view text, int32_t offset,
                                       std::vector<int32_t>& boundaries) {
    icu::BreakIterator& breaker = breaks_.over(text);
    for (int32_t end = breaker.next(); end != icu::BreakIterator::DONE; end = breaker.next()) {
        boundaries.push_back(end + offset);
    }
}

std::vector<int32_t> IcuSentenceBreaker::boundaries(std::u16string_view text) {
    std::vector<int32_t> boundaries;
    addBoundaries(text, 0, boundaries);
    return boundaries;
}

std::vector<int32_t> sentenceBoundaries(std::u16string_view text) {
    std::vector<int32_t> boundaries;
    boundaries.reserve(text.size() / 64 + 1);
    std::optional<IcuSentenceBreaker> icu; // made for the first paragraph the scanner leaves
    Scanner scanner(text, boundaries);
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t lineEnd = from;
        const std::size_t before = boundaries.size();
        if (scanner.paragraph(from, lineEnd)) {
            from = pastLineEnd(text, lineEnd);
            boundaries.push_back(static_cast<int32_t>(from));
        } else {
            boundaries.resize(before);
            while (lineEnd < text.size() && !isLineEnd(text[lineEnd])) {
                ++lineEnd;
            }
            const std::size_t to = pastLineEnd(text, lineEnd);
            if (!icu) {
                icu.emplace();
            }
            icu->addBoundaries(text.substr(from, to - from), static_cast<int32_t>(from),
                               boundaries);
            from = to;
        }
    }
    return boundaries;
}
