// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/VisibleText.h"

#include "system/Encoding.h"

namespace {

void appendEscaped(std::string& out, std::string_view prefix, unsigned char value) {
    static constexpr char hex[] = "0123456789abcdef";
    out += prefix;
    out += hex[value >> 4];
    out += hex[value & 0x0F];
}

} // namespace

std::string visibleText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = platform::utf8SequenceLength(bytes.substr(i));
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (length == 0) {
            appendEscaped(out, "\\x", lead);
            ++i;
        } else if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
            switch (lead) {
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
                appendEscaped(out, "\\x", lead);
            }
            ++i;
        } else if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(bytes[i + 1]) < 0xA0) {
            appendEscaped(out, "\\u00", static_cast<unsigned char>(bytes[i + 1]));
            i += 2;
        } else if (length == 3 && lead == 0xE2 && bytes[i + 1] == '\x80' &&
                   (bytes[i + 2] == '\xA8' || bytes[i + 2] == '\xA9')) {
            // The line and paragraph separators break a line in a list or a message box.
            appendEscaped(out, "\\u20", static_cast<unsigned char>(bytes[i + 2]) - 0x80);
            i += 3;
        } else {
            out.append(bytes, i, length);
            i += length;
        }
    }
    return out;
}
