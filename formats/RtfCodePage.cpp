// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/RtfCodePage.h"

#include "system/Encoding.h"

#include <memory>
#include <string>

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf16.h>

namespace platform {

namespace {

// Turns a code page number into a byte-to-character table by having an ICU converter decode the
// upper 128 bytes one at a time. The converter is held by an owning pointer, so each way out of
// the functions closes it.
struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(int codePage) {
    // ICU knows the Windows code pages as "windows-N", the DOS ones as "cpN" or "ibm-N", and
    // the Mac Roman page (10000) as "macintosh".
    const std::string number = std::to_string(codePage);
    // Tried in order, and the first that opens wins: 850 is asked for as "windows-850", "cp850",
    // then "ibm-850".
    const std::string names[] = {codePage == 10000 ? "macintosh" : "windows-" + number,
                                 "cp" + number, "ibm-" + number};
    for (const std::string& name : names) {
        // Fresh for each name, since ICU functions do nothing when handed a status that already
        // failed.
        UErrorCode status = U_ZERO_ERROR;
        Converter c(ucnv_open(name.c_str(), &status));
        if (U_SUCCESS(status) && c) {
            return c;
        }
    }
    return nullptr;
}

} // namespace

std::optional<std::array<char32_t, 256>> codePageToUnicodeTable(int codePage) {
    const Converter converter = openConverter(codePage);
    if (!converter) {
        return std::nullopt;
    }
    const bool singleByte = ucnv_getMaxCharSize(converter.get()) == 1;
    UErrorCode status = U_ZERO_ERROR;
    // Makes an unassigned byte fail the conversion instead of yielding ICU's substitute character.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    std::array<char32_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<char32_t>(b);
        if (b < 0x80) {
            continue;
        }
        table[b] = ReplacementCharacter;
        if (!singleByte) {
            continue;
        }
        const char in = static_cast<char>(b);
        UChar u[4];
        status = U_ZERO_ERROR;
        ucnv_resetToUnicode(converter.get());
        const int32_t n = ucnv_toUChars(converter.get(), u, 4, &in, 1, &status);
        // One entry holds one character, so a byte that decodes to several UTF-16 units keeps
        // U+FFFD.
        if (U_SUCCESS(status) && n == 1 && !U16_IS_SURROGATE(u[0])) {
            table[b] = u[0];
        }
    }
    return table;
}

} // namespace platform
