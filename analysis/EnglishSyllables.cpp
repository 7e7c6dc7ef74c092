// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/EnglishSyllables.h"

#include "analysis/SyllableTable.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

constexpr std::size_t LongestWord = 64;

bool isVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool isConsonantLetter(char c) {
    return c >= 'a' && c <= 'z' && !isVowelLetter(c) && c != 'y';
}

bool endsWith(std::string_view word, std::string_view end) {
    return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

bool oneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// The letters of one word and which of them sound as vowels.
class Spelling {
public:
    explicit Spelling(std::string_view word) : w_(word), n_(word.size()) {
        for (std::size_t i = 0; i < n_; ++i) {
            vowel_[i] = soundsAsVowel(i);
        }
    }

    int count() const {
        int syllables = 0;
        std::array<bool, LongestWord> starts{};
        for (std::size_t i = 0; i < n_; ++i) {
            if (!vowel_[i]) {
                continue;
            }
            if (i == 0 || !vowel_[i - 1] || splits(i)) {
                starts[i] = true;
                ++syllables;
            }
        }
        syllables -= silentInnerEs(starts);
        syllables -= silentEndings(starts, syllables);
        syllables += addedEndings();
        return syllables;
    }

private:
    char at(std::size_t i) const { return i < n_ ? w_[i] : '\0'; }
    bool tailIs(std::size_t from, std::string_view rest) const { return w_.substr(from) == rest; }

    bool soundsAsVowel(std::size_t i) const {
        const char c = w_[i];
        if (c == 'y') {
            // A y before a vowel is a consonant at the start or after a vowel: "yes", "player".
            const bool beforeVowel = isVowelLetter(at(i + 1));
            return !(beforeVowel && (i == 0 || vowel_[i - 1] || w_[i - 1] == 'w'));
        }
        if (!isVowelLetter(c)) {
            return false;
        }
        if (c == 'u' && i > 0 && w_[i - 1] == 'q') {
            return false; // "quite"
        }
        if (c == 'u' && i > 0 && w_[i - 1] == 'g' && isVowelLetter(at(i + 1))) {
            // "guard", "language"; a final -gue is silent after a vowel or n ("league",
            // "tongue") and its own syllable after anything else ("argue").
            const bool finalUe =
                tailIs(i, "e") || tailIs(i, "ue") || tailIs(i, "ues") || tailIs(i, "ued");
            if (!finalUe) {
                return false;
            }
            return !(i >= 2 && (vowel_[i - 2] || w_[i - 2] == 'n'));
        }
        if (c == 'e' && i >= 2 && w_[i - 1] == 'u' && w_[i - 2] == 'g' && !vowel_[i - 1] &&
            (tailIs(i, "e") || tailIs(i, "es") || tailIs(i, "ed"))) {
            return false; // the e of a silent -gue
        }
        return true;
    }

    // Whether the vowel at i starts a syllable of its own though a vowel stands before it.
    bool splits(std::size_t i) const {
        const char a = w_[i - 1];
        const char b = w_[i];
        const char before = i >= 2 ? w_[i - 2] : '\0';
        const bool atEnd = i + 1 == n_;
        if (a == 'y') {
            return true; // "ly-ing", "fly-er"
        }
        if (b == 'i' && (tailIs(i, "ing") || tailIs(i, "ings"))) {
            return a != 'a' && a != 'u'; // "be-ing", "go-ing"; "rain", "ruin" stay whole
        }
        if (b == 'i' &&
            (tailIs(i, "ism") || tailIs(i, "isms") || tailIs(i, "ist") || tailIs(i, "ists"))) {
            return true; // "the-ist", "he-ro-ism"
        }
        switch (a) {
        case 'i':
            if (b == 'a' || b == 'o' || b == 'u') {
                // "pi-a-no", "ra-di-o"; -tion, -cial, -gion, -xious are one syllable, but not
                // the -ciate and -tiate of verbs ("ne-go-ti-ate").
                if (b == 'a' && at(i + 1) == 't' && (before == 'c' || before == 't')) {
                    return true;
                }
                return !oneOf(before, "ctsgx") || i < 2;
            }
            if (b == 'e') {
                if (tailIs(i, "er") || tailIs(i, "est") || tailIs(i, "ers")) {
                    return i >= 3; // "hap-pi-er", "eas-i-est"; "pier" is one
                }
                if (at(i + 1) == 't') {
                    return true; // "di-et", "qui-et", "so-ci-e-ty"
                }
                if (at(i + 1) == 'n' && at(i + 2) == 'c') {
                    return !oneOf(before, "ctsgx"); // "au-di-ence"; "pa-tience"
                }
                return false;
            }
            return b == 'i'; // "ski-ing"
        case 'e':
            if (b == 'o') {
                return before != 'g' && before != 'c'; // "vi-de-o"; "sur-geon"
            }
            if (b == 'a') {
                // A final -ea after a short word part: "i-de-a", "a-re-a"; "sea", "flea".
                return atEnd && i >= 3 && isVowelLetter(w_[i - 3]) && !vowel_[i - 2];
            }
            return false;
        case 'u':
            if (b == 'a' || b == 'o') {
                return true; // "ac-tu-al", "du-o"
            }
            if (b == 'e') {
                return !(atEnd || tailIs(i, "es") || tailIs(i, "ed")); // "cru-el"; "blue"
            }
            if (b == 'i') {
                return !oneOf(before, "rsjb"); // "ru-in", "flu-id"; "fruit", "suit"
            }
            return false;
        case 'o':
            if (b == 'e') {
                // "po-em", "po-et", "co-ex-ist", "who-ev-er"; "toe", and the German "oe" of
                // "Koerner", "Boehner".
                return oneOf(at(i + 1), "mtxv") && !(atEnd || tailIs(i, "es") || tailIs(i, "ed"));
            }
            return b == 'a' && i == 1; // "o-a-sis"
        case 'a':
            return b == 'o'; // "cha-os"
        default:
            return false;
        }
    }

    // The silent e of a word part before a suffix or a second part: "lovely", "careful",
    // "movement", "houseman", "graveyard"; sounded after consonant l or r ("settlement").
    int silentInnerEs(const std::array<bool, LongestWord>& starts) const {
        static constexpr std::string_view parts[] = {
            "ful",   "less",   "ness", "ment",  "ly",    "man",   "men",     "work",
            "ward",  "yard",   "some", "like",  "line",  "time",  "way",     "where",
            "wood",  "side",   "land", "house", "maker", "taker", "breaker", "keeper",
            "comer", "worker", "mark", "stone", "weight"};
        int silent = 0;
        for (std::size_t e = 2; e + 2 < n_; ++e) {
            if (w_[e] != 'e' || !starts[e] || !isConsonantLetter(w_[e - 1])) {
                continue;
            }
            const char c1 = w_[e - 1];
            const char c2 = w_[e - 2];
            if ((c1 == 'l' || c1 == 'r') && isConsonantLetter(c2)) {
                continue;
            }
            const std::string_view rest = w_.substr(e + 1);
            for (const std::string_view part : parts) {
                if (rest.starts_with(part)) {
                    ++silent;
                    break;
                }
            }
        }
        return silent;
    }

    // Syllables to take off for endings that are written but not spoken.
    int silentEndings(const std::array<bool, LongestWord>& starts, int syllables) const {
        if (syllables <= 1 || n_ < 3) {
            return 0;
        }
        const std::size_t last = n_ - 1;
        // A final e on its own: silent ("make", "dye"), but sounded as -le and -re after a
        // consonant ("table", "acre").
        if (w_[last] == 'e' && starts[last]) {
            const char c1 = w_[last - 1];
            const char c2 = w_[last - 2];
            if ((c1 == 'l' || c1 == 'r') && isConsonantLetter(c2) && c2 != c1) {
                return 0;
            }
            return 1;
        }
        // -es and -ed: silent after most letters ("makes", "jumped"), sounded after a hissing
        // sound ("boxes", "pages") or t and d ("wanted"), and after consonant l ("tables").
        if (n_ >= 4 && (w_[last] == 's' || w_[last] == 'd') && w_[last - 1] == 'e' &&
            starts[last - 1]) {
            const char c1 = w_[last - 2];
            const char c2 = w_[last - 3];
            if ((c1 == 'l' || c1 == 'r') && isConsonantLetter(c2) && c2 != c1) {
                return 0; // "tables", "acres", "troubled"
            }
            if (w_[last] == 's') {
                const bool hissing = oneOf(c1, "sxzcg") || (c1 == 'h' && oneOf(c2, "cs"));
                return hissing ? 0 : 1;
            }
            return (c1 == 't' || c1 == 'd') ? 0 : 1;
        }
        return 0;
    }

    // Syllables spoken without a vowel letter.
    int addedEndings() const {
        int added = 0;
        if (endsWith(w_, "sm") || endsWith(w_, "sms")) {
            ++added; // "pri-sm", "spa-sm"
        }
        if (w_.starts_with("mc") && n_ > 3) {
            ++added; // "mc-don-ald"
        }
        if (endsWith(w_, "ically")) {
            --added; // "typ-i-cal-ly" is three
        }
        // A syllabic l before -er after a single consonant ("fid-l-er", "hos-l-er") and
        // before -ing after b or g in a cluster ("trem-bl-ing", "bog-gl-ing").
        if (n_ >= 6 && (endsWith(w_, "ler") || endsWith(w_, "ling"))) {
            const std::size_t l = w_[n_ - 1] == 'r' ? n_ - 3 : n_ - 4;
            const char c = w_[l - 1];
            const bool afterVowel = vowel_[l - 2];
            if (w_[n_ - 1] == 'r' ? (oneOf(c, "bdstm") && afterVowel)
                                  : (oneOf(c, "bg") && !afterVowel)) {
                ++added;
            }
        }
        // -ire is two: "fi-re", "hi-red", "ac-qui-res".
        for (const std::string_view ending : {"ire", "ired", "ires"}) {
            const std::size_t before = n_ - ending.size(); // one past the letter before
            if (endsWith(w_, ending) && before >= 1 &&
                (isConsonantLetter(w_[before - 1]) ||
                 (before >= 2 && w_[before - 1] == 'u' && w_[before - 2] == 'q'))) {
                ++added;
                break;
            }
        }
        return added;
    }

    std::string_view w_;
    std::size_t n_;
    std::array<bool, LongestWord> vowel_{};
};

// The rules on letters alone (no apostrophe).
int letterSyllables(std::string_view letters) {
    if (letters.empty()) {
        return 0;
    }
    // No English word is longer; anything longer is counted in pieces of that length.
    int syllables = 0;
    for (std::size_t at = 0; at < letters.size(); at += LongestWord) {
        syllables += Spelling(letters.substr(at, LongestWord)).count();
    }
    return syllables > 0 ? syllables : 1;
}

std::string withoutApostrophes(std::string_view word) {
    std::string letters;
    for (const char c : word) {
        if (c != '\'') {
            letters.push_back(c);
        }
    }
    return letters;
}

} // namespace

int countSyllables(std::string_view word, const SyllableLookup& known) {
    if (known) {
        if (const auto found = known(word)) {
            return *found;
        }
    }
    const auto apostrophe = word.rfind('\'');
    if (apostrophe == std::string_view::npos) {
        return letterSyllables(word);
    }
    // Contractions and possessives: the part before the apostrophe, plus a syllable for "n't"
    // after a consonant ("did-n't") and for "'s" after a hissing sound ("church's").
    const std::string_view stem = word.substr(0, apostrophe);
    const std::string_view tail = word.substr(apostrophe + 1);
    if (stem.empty() || stem.find('\'') != std::string_view::npos) {
        return letterSyllables(withoutApostrophes(word));
    }
    if (tail == "t" && stem.size() >= 2 && stem.back() == 'n') {
        const std::string_view base = stem.substr(0, stem.size() - 1);
        return countSyllables(base, known) + (isConsonantLetter(base.back()) ? 1 : 0);
    }
    if (tail == "s") {
        const char c1 = stem.back();
        const char c2 = stem.size() >= 2 ? stem[stem.size() - 2] : '\0';
        const bool hissing =
            oneOf(c1, "sxz") || (c1 == 'h' && oneOf(c2, "cs")) || (c1 == 'e' && oneOf(c2, "cgsz"));
        return countSyllables(stem, known) + (hissing ? 1 : 0);
    }
    if (tail.empty() || tail == "ll" || tail == "ve" || tail == "re" || tail == "d" ||
        tail == "m") {
        return countSyllables(stem, known);
    }
    return letterSyllables(withoutApostrophes(word));
}

int syllablesByRules(std::string_view word) {
    return countSyllables(word, nullptr);
}

int englishSyllables(std::string_view word) {
    return countSyllables(word, dictionarySyllables);
}
