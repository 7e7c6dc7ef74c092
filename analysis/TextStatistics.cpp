// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/TextStatistics.h"

#include <algorithm>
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

namespace {

// The pass itself, fed one character at a time: each character is looked at as the pass sees
// it after the rewrites of the steps before: a blanked mark is a blank from the moment it is
// the next character, and the previous character is the current one of the step before,
// rewrites and all. Carrying them in registers leaves the text as it is; and every test is
// added up as a 0 or 1 instead of branched on, since the letters of prose follow no pattern a
// processor could predict.
class StatisticsPass {
public:
    StatisticsPass(char first, bool lineBreaksEndSentences)
        : currentAs_(Classes.currentAs[lineBreaksEndSentences ? 1 : 0]),
          next_(Classes.seenAs[index(first)]) {}

    // One step: the character that was next becomes current, c the next one.
    void step(char c) {
        const auto& classOf = Classes.classOf;
        char current = currentAs_[index(next_)];
        next_ = Classes.seenAs[index(c)];
        const unsigned nextIsBlank = static_cast<unsigned>(next_ == ' ');
        // A full stop that something other than a blank follows is a blank.
        current = static_cast<char>(
            current ^ (static_cast<unsigned>(current == '.') & (nextIsBlank ^ 1U)) * ('.' ^ ' '));
        const unsigned cur = classOf[index(current)];
        const unsigned nxt = classOf[index(next_)];
        sentences_ +=
            (has(cur, SentenceMark) & nextIsBlank) + static_cast<unsigned>(current == '\n');
        words_ += static_cast<unsigned>(current == ' ') & (nextIsBlank ^ 1U);
        // A vowel before a non-vowel starts a syllable; a final "es", "ed" or "e" (but "le")
        // takes one back.
        syllables_ += has(cur, Vowel) & (has(nxt, Vowel) ^ 1U);
        syllables_ -=
            has(cur, LetterE) * (has(nxt, LetterS | LetterD) + (nextIsBlank & (previousIsL_ ^ 1U)));
        syllables_ += cur & DigitSyllables;
        chars_ += static_cast<unsigned>(current != ' ');
        previousIsL_ = has(cur, LetterL);
    }

    void steps(std::string_view text) {
        for (const char c : text) {
            step(c);
        }
    }

    TextStatistics figures() const {
        TextStatistics r;
        r.chars = static_cast<std::int32_t>(chars_);
        r.words = static_cast<std::int32_t>(words_);
        r.sentences = static_cast<std::int32_t>(sentences_);
        r.syllables = static_cast<std::int32_t>(syllables_);
        addAverages(r);
        return r;
    }

private:
    static std::size_t index(char c) { return static_cast<unsigned char>(c); }
    static unsigned has(unsigned flags, unsigned flag) {
        return static_cast<unsigned>((flags & flag) != 0);
    }

    const std::array<char, 256>& currentAs_;
    char next_;
    unsigned chars_ = 0;
    unsigned words_ = 0;
    unsigned sentences_ = 0;
    unsigned syllables_ = 0; // never below zero: a vowel takes back at most the one it adds
    unsigned previousIsL_ = 0;
};

} // namespace

TextStatistics computeStatistics(std::string_view text, bool lineBreaksEndSentences) {
    if (text.size() < ShortestScannedText) {
        return {};
    }
    const std::size_t n = text.size() > UnvisitedTail ? text.size() - UnvisitedTail : 0;
    StatisticsPass pass(text[0], lineBreaksEndSentences);
    pass.steps(text.substr(1, n));
    return pass.figures();
}

std::size_t classicLength(std::string_view lfText, std::size_t padding) {
    // Line ends are counted by memchr, which passes over a line many bytes at a time.
    std::size_t lineEnds = 0;
    for (std::size_t at = lfText.find('\n'); at != std::string_view::npos;
         at = lfText.find('\n', at + 1)) {
        ++lineEnds;
    }
    return lfText.size() + lineEnds + padding;
}

TextStatistics classicStatistics(std::string_view lfText, std::size_t padding,
                                 bool lineBreaksEndSentences) {
    const std::size_t length = classicLength(lfText, padding);
    if (length < ShortestScannedText) {
        return {};
    }
    // The characters of the text as the classic rules saw it, from the second on, each the next
    // character of one step, up to the last one that is ever next.
    std::size_t remaining = length > UnvisitedTail ? length - UnvisitedTail : 0;
    const bool startsWithLineEnd = !lfText.empty() && lfText.front() == '\n';
    StatisticsPass pass(lfText.empty() ? ' ' : (startsWithLineEnd ? '\r' : lfText.front()),
                        lineBreaksEndSentences);
    std::size_t i = startsWithLineEnd ? 0 : 1; // the next character of the text to step to
    if (startsWithLineEnd && remaining > 0) {
        pass.step('\n');
        --remaining;
        i = 1;
    }
    while (remaining > 0 && i < lfText.size()) {
        const std::size_t lineEnd = std::min(lfText.find('\n', i), lfText.size());
        const std::size_t run = std::min(lineEnd - i, remaining);
        pass.steps(lfText.substr(i, run));
        remaining -= run;
        i += run;
        if (remaining == 0 || i == lfText.size()) {
            break;
        }
        pass.step('\r');
        --remaining;
        if (remaining > 0) {
            pass.step('\n');
            --remaining;
        }
        ++i;
    }
    for (; remaining > 0; --remaining) {
        pass.step(' '); // the padding
    }
    return pass.figures();
}
