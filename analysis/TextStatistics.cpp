// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/TextStatistics.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// What the pass needs to know of a byte, from one table look-up: the flags below, and in the
// low two bits the syllables it counts as a digit ("zero" and "seven" have two).
enum CharClass : std::uint8_t {
    SentenceMark = 1 << 2, // . ! ? ; :
    Vowel = 1 << 3,        // a e i o u y, either case
    LetterE = 1 << 4,
    LetterS = 1 << 5,
    LetterD = 1 << 6,
    LetterL = 1 << 7,
    DigitSyllables = 3,
};

struct ClassTable {
    std::array<std::uint8_t, 256> classOf{};
    // The byte as the pass sees it once it is the next character: marks that separate words
    // but never end a sentence are blanks from then on, so that the word and sentence tests
    // only ever look at blanks.
    std::array<char, 256> seenAs{};
    // The byte as the pass sees it once it is current, for either setting of the line-break
    // option (index 1: line breaks end sentences): a CR is a blank then, and so is an LF that
    // ends no sentence.
    std::array<std::array<char, 256>, 2> currentAs{};
};

constexpr ClassTable makeClassTable() {
    ClassTable table;
    for (int c = 0; c < 256; ++c) {
        table.seenAs[static_cast<std::size_t>(c)] = static_cast<char>(c);
    }
    const auto add = [&table](std::string_view chars, std::uint8_t flags) {
        for (const char c : chars) {
            table.classOf[static_cast<unsigned char>(c)] |= flags;
        }
    };
    for (const char c : std::string_view(",/{[]|\\=+)(*^~#@\"")) {
        table.seenAs[static_cast<unsigned char>(c)] = ' ';
    }
    for (std::size_t lineBreaksEndSentences = 0; lineBreaksEndSentences < 2;
         ++lineBreaksEndSentences) {
        auto& as = table.currentAs[lineBreaksEndSentences];
        as = table.seenAs;
        as['\r'] = ' ';
        as['\n'] = lineBreaksEndSentences != 0 ? '\n' : ' ';
    }
    add(".!?;:", SentenceMark);
    add("aeiouyAEIOUY", Vowel);
    add("eE", LetterE);
    add("sS", LetterS);
    add("dD", LetterD);
    add("lL", LetterL);
    add("12345689", 1);
    add("07", 2);
    return table;
}

constexpr ClassTable Classes = makeClassTable();

// The pass ends eleven characters before the end of the text: the ten-blank tail and the last
// line break are never current.
constexpr std::size_t UnvisitedTail = 11;
constexpr std::size_t ShortestScannedText = 4;

struct CategoryBand {
    double from;
    std::string_view name;
};
constexpr std::array<CategoryBand, 6> BandsFrom{{
    {6.0, "Children's story"},
    {8.0, "Young adult fiction"},
    {12.0, "Adult fiction"},
    {14.0, "News article"},
    {16.0, "High school essay"},
    {18.0, "College thesis"},
}};

} // namespace

std::string categoryOf(double readingAge) {
    std::string category = "(unknown)";
    // Everything below the children's band is a primer, the gap between 5 and 6 included.
    if (readingAge < 6.0) {
        category = "Primer";
    }
    for (const CategoryBand& band : BandsFrom) {
        if (readingAge >= band.from) {
            category = band.name;
        }
    }
    return category;
}

namespace {

// The averages, the reading age, the grade level and the category from the counts; without a
// sentence or a word they all stay at zero and "(unknown)".
void addAverages(TextStatistics& r) {
    if (r.sentences == 0 || r.words == 0) {
        return;
    }
    r.wordsPerSentence = static_cast<double>(r.words) / r.sentences;
    r.charsPerWord = static_cast<double>(r.chars) / r.words;
    r.syllablesPerWord = static_cast<double>(r.syllables) / r.words;
    // Formed in extended precision from the stored averages and rounded once, so the figures
    // do not drift by a last bit from one build to another.
    const long double weighted = 0.39L * static_cast<long double>(r.wordsPerSentence) +
                                 11.8L * static_cast<long double>(r.syllablesPerWord);
    r.readingAge = static_cast<double>(weighted - 6.59L);
    r.gradeLevel = static_cast<double>(weighted - 10.59L);
    r.category = categoryOf(r.readingAge);
}

} // namespace

TextStatistics computeStatistics(std::string_view text, bool lineBreaksEndSentences) {
    TextStatistics r;
    if (text.size() < ShortestScannedText) {
        return r;
    }
    const std::size_t n = text.size() > UnvisitedTail ? text.size() - UnvisitedTail : 0;
    // Each character is looked at as the pass sees it after the rewrites of the steps before:
    // a blanked mark is a blank from the moment it is the next character, and the previous
    // character is the current one of the step before, rewrites and all. Carrying them in
    // registers leaves the text as it is; and every test is added up as a 0 or 1 instead of
    // branched on, since the letters of prose follow no pattern a processor could predict.
    const auto& classOf = Classes.classOf;
    const auto& seenAs = Classes.seenAs;
    const auto& currentAs = Classes.currentAs[lineBreaksEndSentences ? 1 : 0];
    const auto index = [](char c) { return static_cast<unsigned char>(c); };
    const auto has = [](unsigned flags, unsigned flag) {
        return static_cast<unsigned>((flags & flag) != 0);
    };
    unsigned chars = 0;
    unsigned words = 0;
    unsigned sentences = 0;
    unsigned syllables = 0; // never below zero: a vowel takes back at most the one it adds
    unsigned previousIsL = 0;
    char next = seenAs[index(text[0])];
    for (std::size_t i = 0; i < n; ++i) {
        char current = currentAs[index(next)];
        next = seenAs[index(text[i + 1])];
        const unsigned nextIsBlank = static_cast<unsigned>(next == ' ');
        // A full stop that something other than a blank follows is a blank.
        current = static_cast<char>(
            current ^ (static_cast<unsigned>(current == '.') & (nextIsBlank ^ 1U)) * ('.' ^ ' '));
        const unsigned cur = classOf[index(current)];
        const unsigned nxt = classOf[index(next)];
        sentences +=
            (has(cur, SentenceMark) & nextIsBlank) + static_cast<unsigned>(current == '\n');
        words += static_cast<unsigned>(current == ' ') & (nextIsBlank ^ 1U);
        // A vowel before a non-vowel starts a syllable; a final "es", "ed" or "e" (but "le")
        // takes one back.
        syllables += has(cur, Vowel) & (has(nxt, Vowel) ^ 1U);
        syllables -=
            has(cur, LetterE) * (has(nxt, LetterS | LetterD) + (nextIsBlank & (previousIsL ^ 1U)));
        syllables += cur & DigitSyllables;
        chars += static_cast<unsigned>(current != ' ');
        previousIsL = has(cur, LetterL);
    }
    r.chars = static_cast<std::int32_t>(chars);
    r.words = static_cast<std::int32_t>(words);
    r.sentences = static_cast<std::int32_t>(sentences);
    r.syllables = static_cast<std::int32_t>(syllables);
    addAverages(r);
    return r;
}
