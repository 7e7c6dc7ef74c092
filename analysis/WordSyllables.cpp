// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/WordSyllables.h"

#include "analysis/EnglishSyllables.h"

#include <algorithm>
#include <string>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

namespace {

// Latin letters that no decomposition takes to a base letter.
std::string_view latinStandIn(UChar32 c) {
    switch (c) {
    case 0x00DF:
        return "ss"; // ß
    case 0x00E6:
        return "ae"; // æ
    case 0x00F0:
        return "d"; // ð
    case 0x00F8:
        return "o"; // ø
    case 0x00FE:
        return "th"; // þ
    case 0x0111:
        return "d"; // đ
    case 0x0131:
        return "i"; // dotless i
    case 0x0142:
        return "l"; // ł
    case 0x0153:
        return "oe"; // œ
    default:
        return {};
    }
}

// The letter with its accents taken off, when that leaves a letter a to z.
char baseLatinLetter(UChar32 c, const icu::Normalizer2* nfd) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c);
    }
    // A null normaliser here means ICU could not supply one; the accented letter then has no base,
    // and asLatin gives the word up to otherScriptSyllables.
    if (nfd == nullptr) {
        return '\0';
    }
    icu::UnicodeString parts;
    if (!nfd->getDecomposition(c, parts) || parts.isEmpty()) {
        return '\0';
    }
    // A decomposition puts the base letter first and the marks behind it: é (U+00E9) becomes e and
    // U+0301, so the first code point is enough.
    const UChar32 base = u_tolower(parts.char32At(0));
    return (base >= 'a' && base <= 'z') ? static_cast<char>(base) : '\0';
}

bool isVowelOfOtherScript(UChar32 c) {
    switch (c) {
    // Greek, accents taken off
    case 0x03B1:
    case 0x03B5:
    case 0x03B7:
    case 0x03B9:
    case 0x03BF:
    case 0x03C5:
    case 0x03C9:
    // Cyrillic
    case 0x0430:
    case 0x0435:
    case 0x0438:
    case 0x043E:
    case 0x0443:
    case 0x044B:
    case 0x044D:
    case 0x044E:
    case 0x044F:
    case 0x0451:
    case 0x0454:
    case 0x0456:
    case 0x0457:
        return true;
    default:
        return false;
    }
}

bool isSyllableCharacter(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
           script == USCRIPT_HANGUL;
}

// Vowel groups, or characters, of a word in another script.
int otherScriptSyllables(std::string_view key, const icu::Normalizer2* nfd) {
    int syllables = 0;
    bool inVowels = false;
    const auto length = static_cast<int32_t>(key.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // The macro moves i past the whole sequence, so the loop has no step of its own.
        // Ill-formed bytes come out as U+FFFD, which is no vowel and ends a vowel group.
        U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(key.data()), i, length, c);
        if (isSyllableCharacter(c)) {
            ++syllables;
            inVowels = false;
            continue;
        }
        UChar32 base = c;
        icu::UnicodeString parts;
        if (nfd != nullptr && nfd->getDecomposition(c, parts) && !parts.isEmpty()) {
            base = parts.char32At(0);
        }
        // The range test must come before the cast: U+0461 cut to a char would be 0x61, the letter
        // a.
        const bool vowel = isVowelOfOtherScript(base) ||
                           (base < 0x80 && std::string_view("aeiouy").find(
                                               static_cast<char>(base)) != std::string_view::npos);
        // Only the first vowel of a group counts, so "молоко" gives 3 and "και" gives 1.
        if (vowel && !inVowels) {
            ++syllables;
        }
        inVowels = vowel;
    }
    // A word without a listed vowel still counts as one.
    return std::max(syllables, 1);
}

// The key in letters a to z and apostrophes, other characters as blanks; false when it holds
// a letter of another script.
bool asLatin(std::string_view key, const icu::Normalizer2* nfd, std::string& latin) {
    const auto length = static_cast<int32_t>(key.size());
    for (int32_t i = 0; i < length;) {
        const char byte = key[static_cast<std::size_t>(i)];
        if (static_cast<unsigned char>(byte) < 0x80) {
            ++i;
            // Digits, dots and hyphens turn into the blanks that latinSyllables splits at: "mp3"
            // becomes "mp " and "p.m" becomes "p m".
            latin.push_back((byte >= 'a' && byte <= 'z') || byte == '\'' ? byte : ' ');
            continue;
        }
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(key.data()), i, length, c);
        if (const std::string_view standIn = latinStandIn(c); !standIn.empty()) {
            latin.append(standIn);
        } else if (const char letter = baseLatinLetter(c, nfd); letter != '\0') {
            latin.push_back(letter);
        } else if (u_isalpha(c)) {
            // One such letter decides for the whole word. What latin holds by then is incomplete,
            // and the caller goes back to the key.
            return false;
        } else {
            latin.push_back(' ');
        }
    }
    return true;
}

int latinSyllables(std::string_view latin) {
    int syllables = 0;
    std::size_t i = 0;
    while (i < latin.size()) {
        // Leading apostrophes are skipped here and trailing ones trimmed below, while one inside
        // stays, since a run ends only at a blank: "'don't'" goes on as "don't".
        const std::size_t start = latin.find_first_not_of(" '", i);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = latin.find(' ', start);
        end = end == std::string_view::npos ? latin.size() : end;
        std::string_view run = latin.substr(start, end - start);
        while (!run.empty() && run.back() == '\'') {
            run.remove_suffix(1);
        }
        syllables += englishSyllables(run);
        i = end;
    }
    return syllables;
}

// Syllables less an ending -es, -ed or -ing: of the stem, or of the stem with its e back
// ("creat-ed" from "create"), whichever has more.
int withoutEnding(const std::string& latin, int syllables) {
    for (const std::string_view ending : {"ing", "es", "ed"}) {
        // The stem must keep at least three characters, so "bring" (5 against 3 + 2) is left
        // alone. The endings differ in their last letter, so at most one can match.
        if (latin.size() <= ending.size() + 2 || !latin.ends_with(ending)) {
            continue;
        }
        const std::string stem = latin.substr(0, latin.size() - ending.size());
        const int bare = latinSyllables(stem);
        const int withE = latinSyllables(stem + "e");
        // Taking the smaller value keeps the added e from raising the result above the count of
        // the full word.
        return std::min(syllables, std::max(bare, withE));
    }
    return syllables;
}

} // namespace

WordSyllables wordSyllables(std::string_view key) {
    const icu::Normalizer2* nfd = nullptr;
    // asLatin settles an ASCII key without the normaliser, so it is fetched only for other keys.
    // ICU owns the instance; it must not be deleted.
    if (std::any_of(key.begin(), key.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        UErrorCode status = U_ZERO_ERROR;
        nfd = icu::Normalizer2::getNFDInstance(status);
        if (U_FAILURE(status)) {
            nfd = nullptr;
        }
    }
    std::string latin;
    latin.reserve(key.size());
    if (!asLatin(key, nfd, latin)) {
        const int syllables = otherScriptSyllables(key, nfd);
        return {syllables, syllables};
    }
    const int syllables = latinSyllables(latin);
    // No letters were left: "42" becomes two blanks, which hold no run to count.
    if (syllables == 0) {
        return {1, 1}; // a number
    }
    return {syllables, withoutEnding(latin, syllables)};
}
