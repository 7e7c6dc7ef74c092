// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/RtfReader.h"

#include "formats/RtfCodePage.h"
#include "system/AsciiCase.h"
#include "system/Encoding.h"
#include "system/TextFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

enum class Action {
    Destination, // the group holds no visible text
    Break,       // CR LF
    SoftBreak,   // CR LF, a line break inside a paragraph
    Tab,
    CellEnd, // a tab
    Char,    // one character
    Unicode,
    UnicodeSkip,
    Binary,
    CodePage,
    MacCodePage,
    PcCodePage,
    Pc850CodePage,
};

struct Word {
    std::string_view name;
    Action action;
    char32_t character = 0;
};

// Sorted by name for the binary search. Destinations are everything whose text a reader of
// the document does not see: tables, metadata, pictures and objects' data, headers and
// footers, footnotes, field instructions, list numbering, bookmarks, annotations.
constexpr std::array Words = std::to_array<Word>({
    {"aftncn", Action::Destination},
    {"aftnsep", Action::Destination},
    {"aftnsepc", Action::Destination},
    {"annotation", Action::Destination},
    {"ansicpg", Action::CodePage},
    {"atnauthor", Action::Destination},
    {"atndate", Action::Destination},
    {"atnicn", Action::Destination},
    {"atnid", Action::Destination},
    {"atnparent", Action::Destination},
    {"atnref", Action::Destination},
    {"atntime", Action::Destination},
    {"atrfend", Action::Destination},
    {"atrfstart", Action::Destination},
    {"author", Action::Destination},
    {"background", Action::Destination},
    {"bin", Action::Binary},
    {"bkmkend", Action::Destination},
    {"bkmkstart", Action::Destination},
    {"blipuid", Action::Destination},
    {"bullet", Action::Char, U'\u2022'},
    {"buptim", Action::Destination},
    {"category", Action::Destination},
    {"cell", Action::CellEnd},
    {"colorschememapping", Action::Destination},
    {"colortbl", Action::Destination},
    {"column", Action::Break},
    {"comment", Action::Destination},
    {"company", Action::Destination},
    {"creatim", Action::Destination},
    {"datafield", Action::Destination},
    {"datastore", Action::Destination},
    {"defchp", Action::Destination},
    {"defpap", Action::Destination},
    {"do", Action::Destination},
    {"doccomm", Action::Destination},
    {"docvar", Action::Destination},
    {"dptxbxtext", Action::Destination},
    {"emdash", Action::Char, U'\u2014'},
    {"emspace", Action::Char, U' '},
    {"endash", Action::Char, U'\u2013'},
    {"enspace", Action::Char, U' '},
    {"falt", Action::Destination},
    {"fchars", Action::Destination},
    {"ffdeftext", Action::Destination},
    {"ffentrymcr", Action::Destination},
    {"ffexitmcr", Action::Destination},
    {"ffformat", Action::Destination},
    {"ffhelptext", Action::Destination},
    {"ffl", Action::Destination},
    {"ffname", Action::Destination},
    {"ffstattext", Action::Destination},
    {"file", Action::Destination},
    {"filetbl", Action::Destination},
    {"fldinst", Action::Destination},
    {"fontemb", Action::Destination},
    {"fontfile", Action::Destination},
    {"fonttbl", Action::Destination},
    {"footer", Action::Destination},
    {"footerf", Action::Destination},
    {"footerl", Action::Destination},
    {"footerr", Action::Destination},
    {"footnote", Action::Destination},
    {"formfield", Action::Destination},
    {"ftncn", Action::Destination},
    {"ftnsep", Action::Destination},
    {"ftnsepc", Action::Destination},
    {"generator", Action::Destination},
    {"header", Action::Destination},
    {"headerf", Action::Destination},
    {"headerl", Action::Destination},
    {"headerr", Action::Destination},
    {"hlinkbase", Action::Destination},
    {"htmltag", Action::Destination},
    {"info", Action::Destination},
    {"keycode", Action::Destination},
    {"keywords", Action::Destination},
    {"latentstyles", Action::Destination},
    {"lchars", Action::Destination},
    {"ldblquote", Action::Char, U'\u201C'},
    {"levelnumbers", Action::Destination},
    {"leveltext", Action::Destination},
    {"line", Action::SoftBreak},
    {"linkval", Action::Destination},
    {"listoverridetable", Action::Destination},
    {"listpicture", Action::Destination},
    {"listtable", Action::Destination},
    {"listtext", Action::Destination},
    {"lquote", Action::Char, U'\u2018'},
    {"mac", Action::MacCodePage},
    {"manager", Action::Destination},
    {"mhtmltag", Action::Destination},
    {"mmathPr", Action::Destination},
    {"nestcell", Action::CellEnd},
    {"nestrow", Action::Break},
    {"nesttableprops", Action::Destination},
    {"nextfile", Action::Destination},
    {"nonesttables", Action::Destination},
    {"nonshppict", Action::Destination},
    {"objalias", Action::Destination},
    {"objclass", Action::Destination},
    {"objdata", Action::Destination},
    {"objname", Action::Destination},
    {"objsect", Action::Destination},
    {"objtime", Action::Destination},
    {"oldcprops", Action::Destination},
    {"oldpprops", Action::Destination},
    {"oldsprops", Action::Destination},
    {"oldtprops", Action::Destination},
    {"operator", Action::Destination},
    {"page", Action::Break},
    {"panose", Action::Destination},
    {"par", Action::Break},
    {"password", Action::Destination},
    {"passwordhash", Action::Destination},
    {"pc", Action::PcCodePage},
    {"pca", Action::Pc850CodePage},
    {"pgdsctbl", Action::Destination},
    {"pgp", Action::Destination},
    {"pgptbl", Action::Destination},
    {"picprop", Action::Destination},
    {"pict", Action::Destination},
    {"pn", Action::Destination},
    {"pnseclvl", Action::Destination},
    {"pntext", Action::Destination},
    {"pntxta", Action::Destination},
    {"pntxtb", Action::Destination},
    {"printim", Action::Destination},
    {"private", Action::Destination},
    {"propname", Action::Destination},
    {"protend", Action::Destination},
    {"protstart", Action::Destination},
    {"protusertbl", Action::Destination},
    {"pxe", Action::Destination},
    {"qmspace", Action::Char, U' '},
    {"rdblquote", Action::Char, U'\u201D'},
    {"revtbl", Action::Destination},
    {"revtim", Action::Destination},
    {"row", Action::Break},
    {"rquote", Action::Char, U'\u2019'},
    {"rsidtbl", Action::Destination},
    {"rxe", Action::Destination},
    {"sect", Action::Break},
    {"shpinst", Action::Destination},
    {"shppict", Action::Destination},
    {"sn", Action::Destination},
    {"sp", Action::Destination},
    {"stylesheet", Action::Destination},
    {"subject", Action::Destination},
    {"sv", Action::Destination},
    {"tab", Action::Tab},
    {"tc", Action::Destination},
    {"template", Action::Destination},
    {"themedata", Action::Destination},
    {"title", Action::Destination},
    {"txe", Action::Destination},
    {"u", Action::Unicode},
    {"uc", Action::UnicodeSkip},
    {"ud", Action::Destination},
    {"userprops", Action::Destination},
    {"wgrffmtfilter", Action::Destination},
    {"windowcaption", Action::Destination},
    {"writereservation", Action::Destination},
    {"writereservhash", Action::Destination},
    {"xe", Action::Destination},
    {"xform", Action::Destination},
    {"xmlattrname", Action::Destination},
    {"xmlattrvalue", Action::Destination},
    {"xmlclose", Action::Destination},
    {"xmlname", Action::Destination},
    {"xmlnstbl", Action::Destination},
    {"xmlopen", Action::Destination},
});

constexpr bool byName(const Word& a, const Word& b) {
    return a.name < b.name;
}
static_assert(std::is_sorted(Words.begin(), Words.end(), byName));

const Word* findWord(std::string_view name) {
    const auto it = std::lower_bound(Words.begin(), Words.end(), Word{name, Action::Char}, byName);
    return it != Words.end() && it->name == name ? &*it : nullptr;
}

// Control words are at most 32 letters; a longer run of letters names nothing we know.
constexpr std::size_t MaxWordLength = 32;
// Parameters saturate here, far beyond any meaningful value and far from overflow.
constexpr std::int64_t ParameterLimit = 1'000'000'000'000;
// A fallback run longer than this is not one a writer would produce.
constexpr std::int64_t MaxFallback = 10;
// Nesting kept on the group stack. Real documents nest a few dozen groups deep. Groups deeper
// than this get no stack entry: their text still counts, and each of them closes back to the
// state of the deepest kept group (so a destination or \uc inside one ends with it, though a
// change made in one over-deep group and meant for a deeper one ends early). A file of nothing
// but opening braces thus costs a bounded stack instead of memory in proportion to its size.
constexpr std::size_t MaxGroupDepth = 10'000;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct GroupState {
    bool skip = false;         // inside a destination with no visible text
    std::int64_t fallback = 1; // \ucN: characters that stand in for each \uN
};

// One pass over the bytes with an explicit stack of group states, so that nesting depth
// never costs the call stack, and a bounded one (MaxGroupDepth).
class RtfText {
public:
    RtfText(std::string_view rtf, RtfBreaks* breaks)
        : in_(rtf), bytes_(windowsTable()), breaks_(breaks) {
        out_.reserve(rtf.size() / 4);
    }

    std::string run() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                pendingFallback_ = 0;
                if (droppedDepth_ > 0 || stack_.size() == MaxGroupDepth) {
                    if (droppedDepth_++ == 0) {
                        deepestKept_ = state_;
                    }
                    break;
                }
                stack_.push_back(state_);
                break;
            case '}':
                pendingFallback_ = 0;
                if (droppedDepth_ > 0) {
                    --droppedDepth_;
                    state_ = deepestKept_;
                    break;
                }
                if (stack_.empty()) {
                    break; // a stray closing brace
                }
                state_ = stack_.back();
                stack_.pop_back();
                if (stack_.empty()) {
                    return std::move(out_); // the document's group is closed
                }
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
            case '\0':
                break; // line ends in the file are not content
            default:
                textByte(static_cast<unsigned char>(c));
                break;
            }
        }
        return std::move(out_);
    }

private:
    void emit(std::string_view text) {
        out_ += text;
        afterHighSurrogate_ = false;
        afterCr_ = false;
    }

    // A CR the document writes as a character (\'0d, \u13) ends a line like any line end, and
    // the LF of a CR LF written so adds none.
    void emit(char32_t c) {
        if (c == 0) {
            return;
        }
        afterHighSurrogate_ = false;
        if (c == U'\n' && afterCr_) {
            afterCr_ = false;
            return;
        }
        afterCr_ = c == U'\r';
        appendUtf8(out_, afterCr_ ? U'\n' : c);
    }

    // A character of the document: dropped in a skipped group or as the fallback of a \uN.
    void textChar(char32_t c) {
        if (state_.skip) {
            return;
        }
        if (pendingFallback_ > 0) {
            --pendingFallback_;
            return;
        }
        emit(c);
    }

    // A byte in the document's own code page.
    void textByte(unsigned char byte) { textChar(bytes_[byte]); }

    void controlSequence() {
        if (pos_ >= in_.size()) {
            return; // a lone backslash at the end
        }
        if (isLetter(in_[pos_])) {
            controlWord();
        } else {
            controlSymbol(in_[pos_++]);
        }
    }

    void controlSymbol(char c) {
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && asciiHexValue(in_[pos_]) >= 0) {
                value = value * 16 + asciiHexValue(in_[pos_++]);
                ++digits;
            }
            if (digits == 2) {
                textByte(static_cast<unsigned char>(value));
            }
            return; // a cut-off or invalid escape gives nothing
        }
        if (c == '\\' || c == '{' || c == '}') {
            textChar(static_cast<char32_t>(c));
            return;
        }
        if (pendingFallback_ > 0) {
            --pendingFallback_;
            return;
        }
        switch (c) {
        case '*':
            state_.skip = true;
            break;
        case '~':
            textChar(U'\u00A0'); // no-break space
            break;
        case '_':
            textChar(U'-'); // non-breaking hyphen
            break;
        case '\r':
        case '\n':
            if (!state_.skip) {
                emit("\n");
            }
            break;
        default:
            break; // \- optional hyphen, \| \: and the like show nothing
        }
    }

    void controlWord() {
        const std::string_view name = readWordName();
        const auto [hasParameter, parameter] = readParameter();
        if (pos_ < in_.size() && in_[pos_] == ' ') {
            ++pos_; // the delimiter belongs to the word
        }
        if (name.size() > MaxWordLength) {
            return;
        }
        const Word* word = findWord(name);
        if (word != nullptr && word->action == Action::Binary) {
            skipBinary(parameter);
            return;
        }
        if (pendingFallback_ > 0) {
            --pendingFallback_;
            return;
        }
        if (word != nullptr) {
            apply(*word, hasParameter, parameter);
        }
    }

    std::string_view readWordName() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_])) {
            ++pos_;
        }
        return in_.substr(start, pos_ - start);
    }

    // The optional signed number after a control word, saturated far from overflow.
    std::pair<bool, std::int64_t> readParameter() {
        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParameter = false;
        std::int64_t parameter = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParameter = true;
            parameter = std::min(parameter * 10 + (in_[pos_] - '0'), ParameterLimit);
            ++pos_;
        }
        return {hasParameter, negative ? -parameter : parameter};
    }

    // Raw bytes follow, whatever the group; never trust the count beyond the input. The whole
    // run stands for one character, so it is one unit of a \uN fallback.
    void skipBinary(std::int64_t count) {
        if (count > 0) {
            pos_ += static_cast<std::size_t>(
                std::min<std::int64_t>(count, static_cast<std::int64_t>(in_.size() - pos_)));
        }
        if (pendingFallback_ > 0) {
            --pendingFallback_;
        }
    }

    void apply(const Word& word, bool hasParameter, std::int64_t parameter) {
        if (word.action == Action::Destination) {
            state_.skip = true;
            return;
        }
        if (word.action == Action::UnicodeSkip) {
            state_.fallback =
                std::clamp<std::int64_t>(hasParameter ? parameter : 1, 0, MaxFallback);
            return;
        }
        if (state_.skip) {
            return;
        }
        switch (word.action) {
        case Action::Break:
            emit("\n");
            break;
        case Action::SoftBreak:
            if (breaks_ != nullptr) {
                breaks_->softBreaks.push_back(out_.size());
            }
            emit("\n");
            break;
        case Action::Tab:
            emit(U'\t');
            break;
        case Action::CellEnd:
            if (breaks_ != nullptr) {
                breaks_->cellEnds.push_back(out_.size());
            }
            emit(U'\t');
            break;
        case Action::Char:
            emit(word.character);
            break;
        case Action::Unicode:
            unicodeChar(parameter);
            pendingFallback_ = state_.fallback;
            break;
        case Action::CodePage:
            useCodePage(static_cast<int>(std::clamp<std::int64_t>(parameter, 0, 65535)));
            break;
        case Action::MacCodePage:
            useCodePage(10000);
            break;
        case Action::PcCodePage:
            useCodePage(437);
            break;
        case Action::Pc850CodePage:
            useCodePage(850);
            break;
        default:
            break;
        }
    }

    // \uN takes a signed 16-bit value; negative ones stand for N + 65536. A character beyond
    // the first 65,536 comes as two: a high surrogate, then (after the high one's fallback)
    // a low one. The high one stands as U+FFFD until its low half makes the pair one character.
    void unicodeChar(std::int64_t value) {
        if (value < -32768 || value > 65535) {
            emit(ReplacementCharacter);
            return;
        }
        const auto unit = static_cast<char32_t>(value < 0 ? value + 65536 : value);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            emit(ReplacementCharacter);
            afterHighSurrogate_ = true;
            highSurrogate_ = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (afterHighSurrogate_) {
                out_.resize(out_.size() - replacementBytes);
                emit(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
            } else {
                emit(ReplacementCharacter);
            }
        } else {
            emit(unit);
        }
    }

    // A document may switch code pages at every word; each table is built once per read.
    // Code pages ICU does not know are remembered too, so they are not looked up again.
    void useCodePage(int codePage) {
        if (codePage == 1252) {
            bytes_ = windowsTable();
            return;
        }
        auto found = codePages_.find(codePage);
        if (found == codePages_.end()) {
            found = codePages_.emplace(codePage, codePageToUnicodeTable(codePage)).first;
        }
        if (found->second) {
            bytes_ = *found->second;
        }
    }

    static std::array<char32_t, 256> windowsTable() {
        std::array<char32_t, 256> table{};
        for (int b = 0; b < 256; ++b) {
            table[b] = cp1252ToUnicode(static_cast<unsigned char>(b));
        }
        return table;
    }

    // The UTF-8 length of U+FFFD.
    static constexpr std::size_t replacementBytes = 3;

    std::string_view in_;
    std::size_t pos_ = 0;
    std::string out_;
    std::vector<GroupState> stack_;
    GroupState state_;
    std::int64_t pendingFallback_ = 0;
    bool afterHighSurrogate_ = false; // the text ends in the U+FFFD of this high surrogate
    bool afterCr_ = false;            // the text ends in the LF of a CR character
    char32_t highSurrogate_ = 0;
    std::array<char32_t, 256> bytes_; // the document's code page to Unicode
    std::unordered_map<int, std::optional<std::array<char32_t, 256>>> codePages_;
    std::size_t droppedDepth_ = 0; // groups open beyond MaxGroupDepth
    GroupState deepestKept_;       // the state every group beyond it returns to on closing
    RtfBreaks* breaks_;            // where to note them, when asked
};

} // namespace

std::string rtfToText(std::string_view rtf, RtfBreaks* breaks) {
    if (!rtf.starts_with("{\\rtf")) {
        // Not rich text: taken in as a plain document, with the same line ends.
        return lfLineEnds(decodeDocumentBytes(rtf));
    }
    return RtfText(rtf, breaks).run();
}

std::string readRtfFile(const std::string& path) {
    return rtfToText(readFileBytes(path));
}

} // namespace platform
