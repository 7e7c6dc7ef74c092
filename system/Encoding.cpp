// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Encoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// 0x80-0x9F are where Windows-1252 departs from Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The caller has already cut off the byte-order mark. Each two bytes make one unit; a high
// surrogate is joined to the low one after it, and one without its partner becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2 + bytes.size() / 8 + 3);
    const auto unitAt = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[k]);
        const auto b = static_cast<unsigned char>(bytes[k + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t unit = unitAt(i);
        i += 2;
        char32_t cp = unit;
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            cp = ReplacementCharacter;
            // Only a high surrogate can begin a pair. A following unit that is not a low surrogate
            // stays unread for the next round, so D800 0041 gives U+FFFD and then "A".
            if (unit <= 0xDBFF && i + 1 < bytes.size()) {
                const char32_t next = unitAt(i);
                if (next >= 0xDC00 && next <= 0xDFFF) {
                    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
                    i += 2;
                }
            }
        }
        appendUtf8(out, cp);
    }
    if (i < bytes.size()) {
        appendUtf8(out, ReplacementCharacter); // odd final byte
    }
    return out;
}

// Eight bytes at a time, by their high bits: this runs over every plain-text document whole.
bool hasHighByte(std::string_view bytes) {
    constexpr std::uint64_t highBits = 0x8080808080808080U;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // Copying the bytes makes the read valid at any alignment; the machine's byte order does
        // not matter, as the mask is the same for each byte.
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if ((word & highBits) != 0) {
            return true;
        }
    }
    for (; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            return true;
        }
    }
    return false;
}

} // namespace

// The lead byte fixes how many bytes follow and the range, lo to hi, allowed for the first of
// them. These checks already rule out overlong forms, surrogates and values above U+10FFFF, so the
// finished code point needs no test. The caller must keep i below bytes.size(), since the lead
// byte is read without a check.
std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i++);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) {
            lo = 0xA0; // no overlong forms
        } else if (lead == 0xED) {
            hi = 0x9F; // no surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) {
            lo = 0x90;
        } else if (lead == 0xF4) {
            hi = 0x8F; // nothing above U+10FFFF
        }
    } else {
        // A stray continuation byte, C0 or C1 (which could only begin overlong forms), or F5 and
        // above; i has moved past this one byte, so a caller's loop goes on.
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= bytes.size()) {
            return std::nullopt;
        }
        const unsigned char b = at(i);
        if (b < lo || b > hi) {
            // i stays on the byte that did not fit, as it may begin the next character: E2 82 41
            // is one broken sequence of two bytes, then "A".
            return std::nullopt;
        }
        // Only the first continuation byte can have a narrowed range; the later ones take the full
        // 80 to BF.
        lo = 0x80;
        hi = 0xBF;
        // Six bits come in with each byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

// Cuts the code point into groups of six bits, and the lead byte takes the bits left over and
// marks the length: U+20AC becomes E2 82 AC. The value is not checked here.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char16_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControls[byte - 0x80];
    }
    return byte;
}

// A "?" comes back both for the question mark itself and for a character the code page lacks; a
// caller that must tell them apart compares with cp, as cp1252At does.
char unicodeToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    if (cp < 0xA0) {
        // Only the five C1 controls that stand for the undefined bytes round-trip.
        return HighControls[cp - 0x80] == cp ? static_cast<char>(cp) : '?';
    }
    // Looks the table up backwards, the index giving the byte: U+20AC stands at 0 and so becomes
    // 0x80.
    for (std::size_t k = 0; k < HighControls.size(); ++k) {
        if (HighControls[k] == cp) {
            return static_cast<char>(0x80 + k);
        }
    }
    return '?';
}

std::size_t utf8SequenceLength(std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    std::size_t end = 0;
    // nextUtf8 moves end past a broken sequence too, so end is a length only when a code point
    // came back.
    return nextUtf8(bytes, end) ? end : 0;
}

bool isAscii(std::string_view bytes) {
    return !hasHighByte(bytes);
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        if (!nextUtf8(bytes, i)) {
            return false;
        }
    }
    return true;
}

namespace {

// One character of UTF-8 at text[i] as its Windows-1252 byte, or missing.
char cp1252At(std::string_view text, std::size_t& i, char missing) {
    const std::optional<char32_t> cp = nextUtf8(text, i);
    if (!cp) {
        return missing;
    }
    const char byte = unicodeToCp1252(*cp);
    // A "?" that did not come from a real question mark means the code page has no such character,
    // and missing takes its place.
    return byte == '?' && *cp != U'?' ? missing : byte;
}

} // namespace

std::string utf8ToCp1252(std::string_view text, char missing) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
            ++i;
            continue;
        }
        out += cp1252At(text, i, missing);
    }
    return out;
}

std::string utf8ToCp1252(std::string&& text, char missing) {
    if (!hasHighByte(text)) {
        return std::move(text);
    }
    // Every character has at least one byte, so the written part never overtakes the read one.
    const std::string_view in(text);
    std::size_t write = 0;
    std::size_t read = 0;
    while (read < in.size()) {
        const char c = in[read];
        if (static_cast<unsigned char>(c) < 0x80) {
            text[write++] = c;
            ++read;
            continue;
        }
        text[write++] = cp1252At(in, read, missing);
    }
    // The length is cut only after the loop, because in views the same buffer and must stay valid
    // at its full size while it is read.
    text.resize(write);
    return std::move(text);
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            appendUtf8(out, cp1252ToUnicode(byte));
        }
    }
    return out;
}

namespace {

// UTF-8 that may hold broken sequences, each made one U+FFFD.
std::string repairedUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t from = i;
        const std::optional<char32_t> cp = nextUtf8(bytes, i);
        if (cp) {
            // A good sequence is copied as it stands; there is no need to encode it again.
            out.append(bytes.substr(from, i - from));
        } else {
            appendUtf8(out, ReplacementCharacter);
        }
    }
    return out;
}

} // namespace

std::optional<std::size_t> firstNulOffset(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // Stepping by whole units keeps zero bytes of two neighbours from being taken for a NUL:
        // in little-endian order 41 00 00 01 holds two zeros side by side, yet is U+0041 and
        // U+0100. The offset returned counts the mark's two bytes.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            if (bytes[i] == '\0' && bytes[i + 1] == '\0') {
                return i;
            }
        }
        return std::nullopt;
    }
    // In UTF-8 and Windows-1252 a zero byte is a NUL character and no part of a longer one, so a
    // plain search is enough.
    const std::size_t at = bytes.find('\0');
    return at == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(at);
}

std::string decodeDocumentBytes(std::string_view bytes) {
    // The copy is a temporary, which selects the overload that may reuse its buffer.
    return decodeDocumentBytes(std::string(bytes));
}

// The marks are tested before the content, because FF FE and FE FF are not valid UTF-8 and would
// otherwise send the text to Windows-1252. view looks into bytes, so it must not be used once
// bytes is erased from or moved.
std::string decodeDocumentBytes(std::string&& bytes) {
    const std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF")) {
        if (isValidUtf8(view.substr(3))) {
            bytes.erase(0, 3);
            return std::move(bytes);
        }
        return repairedUtf8(view.substr(3));
    }
    if (view.starts_with("\xFF\xFE")) {
        return utf16ToUtf8(view.substr(2), false);
    }
    if (view.starts_with("\xFE\xFF")) {
        return utf16ToUtf8(view.substr(2), true);
    }
    if (!hasHighByte(view) || isValidUtf8(view)) {
        return std::move(bytes); // ASCII, or UTF-8 already
    }
    // This comes last because any bytes can be read as Windows-1252, so it would hide a match with
    // the other encodings.
    return cp1252ToUtf8(view);
}

} // namespace platform
