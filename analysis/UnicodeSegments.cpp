#include "analysis/UnicodeSegments.h"

#include <stdexcept>

#include <unicode/filteredbrk.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU cannot make ") + what + ": " +
                                 u_errorName(status));
    }
}

bool isApostrophe(UChar32 c) {
    return c == 0x2019 || c == 0x02BC || c == 0xFF07;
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

std::unique_ptr<icu::BreakIterator> makeWordBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createWordInstance(icu::Locale::getEnglish(), status));
    check(status, "word boundaries");
    return breaker;
}

std::unique_ptr<icu::BreakIterator> makeSentenceBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> plain(
        icu::BreakIterator::createSentenceInstance(icu::Locale::getEnglish(), status));
    check(status, "sentence boundaries");
    const std::unique_ptr<icu::FilteredBreakIteratorBuilder> builder(
        icu::FilteredBreakIteratorBuilder::createInstance(icu::Locale::getEnglish(), status));
    check(status, "the English abbreviations");
    // The wrapper takes the plain iterator over, also when it fails.
    std::unique_ptr<icu::BreakIterator> filtered(
        builder->wrapIteratorWithFilter(plain.release(), status));
    check(status, "filtered sentence boundaries");
    return filtered;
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

std::string wordKey(std::u16string_view segment) {
    icu::UnicodeString word(false, segment.data(), static_cast<int32_t>(segment.size()));
    word.foldCase(U_FOLD_CASE_DEFAULT);
    for (int32_t i = 0; i < word.length(); ++i) {
        if (isApostrophe(word.charAt(i))) {
            word.setCharAt(i, u'\'');
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status) && !nfc->isNormalized(word, status) && U_SUCCESS(status)) {
        word = nfc->normalize(word, status);
    }
    std::string key;
    word.toUTF8String(key);
    return key;
}
