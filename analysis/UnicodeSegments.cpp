// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/UnicodeSegmentsInternal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU cannot make ") + what + ": " +
                                 u_errorName(status));
    }
}

// Word break classes of the characters the scanner knows (UAX #29 as ICU tailors it: ':' is
// no MidLetter, so "re:send" splits, and '@' is a letter, so an e-mail address is one word). '@'
// joins as a letter does, but a word of '@' and punctuation alone is no word, for it holds no
// letter or digit.
enum class Kind : std::uint8_t {
    Other,
    Letter,
    AtSign,
    Digit,
    MidNumLet,
    MidNum,
    ExtendNumLet,
    Unknown
};

constexpr Kind slowKindOf(char16_t c) {
    if (c < 0x80) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            return Kind::Letter;
        }
        if (c >= u'0' && c <= u'9') {
            return Kind::Digit;
        }
        switch (c) {
        case u'.':
        case u'\'':
            return Kind::MidNumLet;
        case u',':
        case u';':
            return Kind::MidNum;
        case u'_':
            return Kind::ExtendNumLet;
        case u'@':
            return Kind::AtSign;
        default:
            return Kind::Other;
        }
    }
    if (c >= 0x00C0 && c <= 0x024F) {
        return (c == 0x00D7 || c == 0x00F7) ? Kind::Other : Kind::Letter;
    }
    switch (c) {
    case 0x2018: // typographic apostrophes
    case 0x2019:
        return Kind::MidNumLet;
    case 0x00A0: // no-break space, guillemets, dashes, double quotes, ellipsis
    case 0x00AB:
    case 0x00BB:
    case 0x2013:
    case 0x2014:
    case 0x201C:
    case 0x201D:
    case 0x2026:
        return Kind::Other;
    default:
        return Kind::Unknown; // soft hyphen, joiners, marks, other scripts: ICU decides
    }
}

constexpr char16_t TableSize = 0x250;

constexpr std::array<Kind, TableSize> Kinds = [] {
    std::array<Kind, TableSize> kinds{};
    for (char16_t c = 0; c < TableSize; ++c) {
        kinds[c] = slowKindOf(c);
    }
    return kinds;
}();

inline Kind kindOf(char16_t c) {
    return c < TableSize ? Kinds[c] : slowKindOf(c);
}

bool isLetterLike(Kind kind) {
    return kind == Kind::Letter || kind == Kind::AtSign;
}

bool isWordPart(Kind kind) {
    return isLetterLike(kind) || kind == Kind::Digit || kind == Kind::ExtendNumLet;
}

bool isLetterOrDigit(Kind kind) {
    return kind == Kind::Letter || kind == Kind::Digit;
}

// One paragraph from `from` to its line end or the text's end, if all its characters are
// known: letters ('@' among them), digits and connector punctuation join (WB5, WB8-WB10,
// WB13a-b); '.' and apostrophes join between letters (WB6-7), those and ',' ';' between digits
// (WB11-12). Returns false, with its words half added, at the first character it does not know.
bool scanParagraph(std::u16string_view text, std::size_t from, std::size_t& to,
                   std::vector<WordSpan>& spans) {
    const std::size_t size = text.size();
    auto kindAt = [&](std::size_t i) { return i < size ? kindOf(text[i]) : Kind::Other; };
    std::size_t i = from;
    while (i < size && !isLineEnd(text[i])) {
        Kind previous = kindOf(text[i]);
        if (previous == Kind::Unknown) {
            return false;
        }
        if (!isWordPart(previous)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool letterOrDigit = isLetterOrDigit(previous);
        ++i;
        while (i < size) {
            const Kind kind = kindOf(text[i]);
            if (isWordPart(kind)) {
                letterOrDigit = letterOrDigit || isLetterOrDigit(kind);
                previous = kind;
                ++i;
                continue;
            }
            if (kind == Kind::Unknown) {
                return false;
            }
            const Kind next = kindAt(i + 1);
            const bool betweenLetters =
                kind == Kind::MidNumLet && isLetterLike(previous) && isLetterLike(next);
            const bool betweenDigits = (kind == Kind::MidNumLet || kind == Kind::MidNum) &&
                                       previous == Kind::Digit && next == Kind::Digit;
            if (!betweenLetters && !betweenDigits) {
                break;
            }
            letterOrDigit = letterOrDigit || isLetterOrDigit(next);
            previous = next;
            i += 2;
        }
        if (letterOrDigit) {
            spans.push_back({static_cast<int32_t>(start), static_cast<int32_t>(i)});
        }
    }
    to = i;
    return true;
}

bool isApostrophe(UChar32 c) {
    return c == 0x2019 || c == 0x02BC || c == 0xFF07;
}

// Normalising puts each run of combining marks in canonical order by insertion, which takes
// the square of the run's length: a "word" of 160,000 marks would take minutes. No script
// needs more than a handful of marks on one letter, so after 30 of them in a row a combining
// grapheme joiner (a starter that displays as nothing) ends the run, as the stream-safe text
// format does; an ordinary word is left as it is.
constexpr int MaxMarksInARow = 30;
constexpr char16_t CombiningGraphemeJoiner = u'\u034F';

icu::UnicodeString withBoundedMarkRuns(const icu::UnicodeString& word) {
    icu::UnicodeString out;
    int marks = 0;
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1)) {
        const UChar32 c = word.char32At(i);
        const bool mark = u_getIntPropertyValue(c, UCHAR_LEAD_CANONICAL_COMBINING_CLASS) != 0;
        marks = mark ? marks + 1 : 0;
        if (marks > MaxMarksInARow) {
            out.append(CombiningGraphemeJoiner);
            marks = 1;
        }
        out.append(c);
    }
    return out;
}

} // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.resize(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::size_t used = 0;
    int32_t i = 0;
    while (i < length) {
        // Eight ASCII bytes at a time, the common case of English text.
        while (i + 8 <= length) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, bytes + i, 8);
            if ((eight & 0x8080808080808080ULL) != 0) {
                break;
            }
            for (int k = 0; k < 8; ++k) {
                out[used++] = bytes[i++];
            }
        }
        if (i >= length) {
            break;
        }
        if (bytes[i] < 0x80) {
            out[used++] = bytes[i++];
            continue;
        }
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        if (U16_LENGTH(c) == 2) {
            out[used++] = U16_LEAD(c);
            out[used++] = U16_TRAIL(c);
        } else {
            out[used++] = static_cast<char16_t>(c);
        }
    }
    out.resize(used);
    return out;
}

MappedUtf16 mappedUtf16FromUtf8(std::string_view text) {
    MappedUtf16 mapped;
    mapped.text.resize(text.size());
    mapped.byteAt.resize(text.size() + 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::size_t used = 0;
    for (int32_t i = 0; i < length;) {
        const auto start = static_cast<std::uint32_t>(i);
        if (bytes[i] < 0x80) {
            mapped.text[used] = bytes[i++];
            mapped.byteAt[used++] = start;
            continue;
        }
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        if (U16_LENGTH(c) == 2) {
            mapped.text[used] = U16_LEAD(c);
            mapped.byteAt[used++] = start;
            mapped.text[used] = U16_TRAIL(c);
            mapped.byteAt[used++] = start;
        } else {
            mapped.text[used] = static_cast<char16_t>(c);
            mapped.byteAt[used++] = start;
        }
    }
    mapped.byteAt[used] = static_cast<std::uint32_t>(text.size());
    mapped.text.resize(used);
    mapped.byteAt.resize(used + 1);
    return mapped;
}

std::vector<std::string_view> paragraphParts(std::string_view text, std::size_t partBytes) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find_first_of("\r\n", std::min(text.size(), from + partBytes));
        to = text.find_first_not_of("\r\n", std::min(to, text.size()));
        to = std::min(to, text.size());
        parts.push_back(text.substr(from, to - from));
        from = to;
    }
    return parts;
}

IcuBreaks::IcuBreaks(Make make, const char* what) : what_(what) {
    UErrorCode status = U_ZERO_ERROR;
    iterator_.reset(make(icu::Locale::getEnglish(), status));
    check(status, what_);
}

IcuBreaks::~IcuBreaks() {
    utext_close(handle_);
}

icu::BreakIterator& IcuBreaks::over(std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    handle_ = utext_openUChars(handle_, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator_->setText(handle_, status);
    if (U_FAILURE(status)) {
        check(status, (std::string(what_) + " of a text").c_str());
    }
    return *iterator_;
}

IcuWordBreaker::IcuWordBreaker()
    : breaks_(&icu::BreakIterator::createWordInstance, "word boundaries") {}

void IcuWordBreaker::addWords(std::u16string_view text, int32_t offset,
                              std::vector<WordSpan>& spans) {
    icu::BreakIterator& breaker = breaks_.over(text);
    int32_t start = breaker.first();
    for (int32_t end = breaker.next(); end != icu::BreakIterator::DONE;
         start = end, end = breaker.next()) {
        if (breaker.getRuleStatus() >= UBRK_WORD_NONE_LIMIT &&
            holdsLetterOrDigit(text.substr(start, end - start))) {
            spans.push_back({start + offset, end + offset});
        }
    }
}

std::vector<WordSpan> IcuWordBreaker::words(std::u16string_view text) {
    std::vector<WordSpan> spans;
    addWords(text, 0, spans);
    return spans;
}

WordSegmenter::WordSegmenter() : icu_(std::make_unique<IcuWordBreaker>()) {}

WordSegmenter::~WordSegmenter() = default;

std::vector<WordSpan> WordSegmenter::words(std::u16string_view text) {
    std::vector<WordSpan> spans;
    spans.reserve(text.size() / 4);
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t before = spans.size();
        std::size_t to = from;
        if (!scanParagraph(text, from, to, spans)) {
            spans.resize(before);
            to = from;
            while (to < text.size() && !isLineEnd(text[to])) {
                ++to;
            }
            icu_->addWords(text.substr(from, to - from), static_cast<int32_t>(from), spans);
        }
        from = to + 1;
    }
    return spans;
}

bool holdsLetterOrDigit(std::u16string_view segment) {
    const auto length = static_cast<int32_t>(segment.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(segment.data(), i, length, c);
        if (u_isalpha(c) || u_isdigit(c)) {
            return true;
        }
    }
    return false;
}

namespace {

// The word as UTF-8 in NFC, its runs of marks bounded first.
std::string normalizedUtf8(const icu::UnicodeString& word) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString bounded = withBoundedMarkRuns(word);
    if (U_SUCCESS(status) && !nfc->isNormalized(bounded, status) && U_SUCCESS(status)) {
        bounded = nfc->normalize(bounded, status);
    }
    std::string utf8;
    bounded.toUTF8String(utf8);
    return utf8;
}

bool isAscii(std::u16string_view segment) {
    return std::all_of(segment.begin(), segment.end(), [](char16_t c) { return c < 0x80; });
}

std::string asciiLowerCase(std::u16string_view segment) {
    std::string lower(segment.size(), '\0');
    std::transform(segment.begin(), segment.end(), lower.begin(), [](char16_t c) {
        return static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    });
    return lower;
}

} // namespace

std::string wordKey(std::u16string_view segment) {
    // Plain ASCII, most words of most texts: folding is lower-casing, and it is NFC already.
    if (isAscii(segment)) {
        return asciiLowerCase(segment);
    }
    icu::UnicodeString word(false, segment.data(), static_cast<int32_t>(segment.size()));
    word.foldCase(U_FOLD_CASE_DEFAULT);
    for (int32_t i = 0; i < word.length(); ++i) {
        if (isApostrophe(word.charAt(i))) {
            word.setCharAt(i, u'\'');
        }
    }
    return normalizedUtf8(word);
}

std::string wordSpelling(std::u16string_view segment, const char* language) {
    // Where the language is known, its rules may lower-case even an ASCII letter otherwise
    // (Turkish "I" is "ı").
    if (*language == '\0' && isAscii(segment)) {
        return asciiLowerCase(segment);
    }
    // Lower-casing, unlike folding, knows where a word ends: a capital sigma there is a final ς.
    // The C function takes the language as it is, where a Locale would be made for every word.
    const auto length = static_cast<int32_t>(segment.size());
    icu::UnicodeString word;
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = 0;
    for (int32_t room = length + 8;; room = needed) {
        status = U_ZERO_ERROR;
        UChar* buffer = word.getBuffer(room);
        needed = u_strToLower(buffer, room, segment.data(), length, language, &status);
        word.releaseBuffer(U_SUCCESS(status) ? needed : 0);
        if (status != U_BUFFER_OVERFLOW_ERROR) {
            break;
        }
    }
    if (U_FAILURE(status)) {
        word.setTo(false, segment.data(), length); // as written, case and all
    }
    return normalizedUtf8(word);
}
