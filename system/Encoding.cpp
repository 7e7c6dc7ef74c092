// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Encoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// 0x80-0x9F are where Windows-1252 departs from Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t Invalid = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at bytes[i] and advances i. An ill-formed sequence yields
// Invalid and advances past its maximal valid prefix (at least one byte), so each broken
// sequence becomes exactly one replacement.
char32_t nextUtf8(std::string_view bytes, std::size_t& i) {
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
        return Invalid;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= bytes.size()) {
            return Invalid;
        }
        const unsigned char b = at(i);
        if (b < lo || b > hi) {
            return Invalid;
        }
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string utf16ToCp1252(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2 + 1);
    const auto unitAt = [&](std::size_t k) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[k]);
        const auto b = static_cast<unsigned char>(bytes[k + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char16_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 < bytes.size()) {
                const char16_t next = unitAt(i);
                if (next >= 0xDC00 && next <= 0xDFFF) {
                    i += 2; // a pair: outside the code page in any case
                }
            }
            out += '?';
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            out += '?';
        } else {
            out += unicodeToCp1252(unit);
        }
    }
    if (i < bytes.size()) {
        out += '?'; // odd final byte
    }
    return out;
}

// Eight bytes at a time, by their high bits: this runs over every plain-text document whole.
bool hasHighByte(std::string_view bytes) {
    constexpr std::uint64_t highBits = 0x8080808080808080U;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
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

char16_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControls[byte - 0x80];
    }
    return byte;
}

char unicodeToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    if (cp < 0xA0) {
        // Only the five C1 controls that stand for the undefined bytes round-trip.
        return HighControls[cp - 0x80] == cp ? static_cast<char>(cp) : '?';
    }
    for (std::size_t k = 0; k < HighControls.size(); ++k) {
        if (HighControls[k] == cp) {
            return static_cast<char>(0x80 + k);
        }
    }
    return '?';
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        if (nextUtf8(bytes, i) == Invalid) {
            return false;
        }
    }
    return true;
}

std::size_t utf8SequenceLength(std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    std::size_t end = 0;
    return nextUtf8(bytes, end) == Invalid ? 0 : end;
}

std::string utf8ToCp1252(std::string_view text) {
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
        const char32_t cp = nextUtf8(text, i);
        out += cp == Invalid ? '?' : unicodeToCp1252(cp);
    }
    return out;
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

std::string decodeDocumentBytes(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return utf8ToCp1252(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return utf16ToCp1252(bytes.substr(2), false);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return utf16ToCp1252(bytes.substr(2), true);
    }
    if (hasHighByte(bytes) && isValidUtf8(bytes)) {
        return utf8ToCp1252(bytes);
    }
    return std::string(bytes);
}

std::string decodeDocumentBytes(std::string&& bytes) {
    const std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF") || view.starts_with("\xFF\xFE") ||
        view.starts_with("\xFE\xFF") || (hasHighByte(view) && isValidUtf8(view))) {
        return decodeDocumentBytes(view);
    }
    return std::move(bytes);
}

} // namespace platform
