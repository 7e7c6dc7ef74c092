// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Writes JSON text straight into a growing string. The JsonObject methods that add a member call
// addKey first, which sets the comma, the quoted key and the colon, and then append the value.
// body_ stays without its closing brace while members are added, so code that copies a body into
// another text has to add the brace. Keys and strings pass through appendJsonQuoted, which escapes
// what JSON does not allow as it stands and any byte that is not well-formed UTF-8.
bool isPlainAscii(char c) {
    // Bytes from 0x80 up fail in either case: as negative numbers where char is signed, as values
    // above 0x7F where it is not.
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at the front of s, or 0 when there is none.
std::size_t utf8SequenceLength(std::string_view s) {
    // s must not be empty: the first byte is read without a test.
    const auto at = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off at the end of the text gives 0 and at(1) is
    // not read past it.
    if (s.size() < length || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(at(i))) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string jsonQuoted(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    appendJsonQuoted(out, utf8);
    return out;
}

void appendJsonQuoted(std::string& out, std::string_view utf8) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < utf8.size()) {
        // A run of printable ASCII that needs no escape goes over whole: most of a report.
        std::size_t plain = i;
        while (plain < utf8.size() && isPlainAscii(utf8[plain])) {
            ++plain;
        }
        if (plain > i) {
            out.append(utf8, i, plain - i);
            i = plain;
            continue;
        }
        const std::size_t length = utf8SequenceLength(utf8.substr(i));
        if (length == 0) {
            // A byte that is not UTF-8 (always 0x80 or above) as the lone surrogate U+DC80 to
            // U+DCFF, which no UTF-8 text can hold: a file name comes back byte for byte, and
            // Python's json and os.fsencode take this form as it stands.
            const auto byte = static_cast<unsigned char>(utf8[i++]);
            out += "\\udc";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
            continue;
        }
        if (length > 1) {
            out.append(utf8, i, length);
            i += length;
            continue;
        }
        const char c = utf8[i++];
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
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
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                // Only 0x7F gets here, which JSON takes unescaped.
                out += c;
            }
        }
    }
    out += '"';
}

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

void JsonObject::addKey(std::string_view key) {
    // The opening brace is there from the start, so a size above 1 means a member came before.
    // Keys are not checked for duplicates.
    if (body_.size() > 1) {
        body_ += ',';
    }
    appendJsonQuoted(body_, key);
    body_ += ':';
}

void JsonObject::addString(std::string_view key, std::string_view utf8) {
    addKey(key);
    appendJsonQuoted(body_, utf8);
}

void JsonObject::addBool(std::string_view key, bool value) {
    addKey(key);
    body_ += value ? "true" : "false";
}

void JsonObject::addInt(std::string_view key, std::int64_t value) {
    addKey(key);
    // The longest value, -9223372036854775808, takes 20 characters.
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    body_.append(buffer.data(), end);
}

void JsonObject::addDouble(std::string_view key, double value) {
    // NaN and infinities come out as null, so the key is kept.
    addKey(key);
    body_ += jsonNumber(value);
}

void JsonObject::addNull(std::string_view key) {
    addKey(key);
    body_ += "null";
}

void JsonObject::addNumberText(std::string_view key, std::string_view number) {
    addKey(key);
    body_ += number;
}

void JsonObject::addObject(std::string_view key, const JsonObject& object) {
    addKey(key);
    // Copies the text as it stands, so members added to object later do not show here.
    body_ += object.body_;
    body_ += '}';
}

void JsonObject::addObjectArray(std::string_view key, const std::vector<JsonObject>& items) {
    addKey(key);
    // A document's sentences make an array of megabytes: one allocation, not one a doubling.
    std::size_t size = body_.size() + 2;
    for (const JsonObject& item : items) {
        // Each item needs its body, a brace and at most one comma; 3 leaves a byte to spare.
        size += item.body_.size() + 3;
    }
    body_.reserve(size);
    body_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            body_ += ',';
        }
        body_ += items[i].body_;
        body_ += '}';
    }
    body_ += ']';
}

// An empty list gives [], so the key is present either way.
void JsonObject::addStringArray(std::string_view key, const std::vector<std::string>& items) {
    addKey(key);
    body_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            body_ += ',';
        }
        appendJsonQuoted(body_, items[i]);
    }
    body_ += ']';
}
