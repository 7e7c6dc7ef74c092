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

// The behaviour of a byte in the pass, as current and as next character, depends only on
// whether it is a blank then, a full stop, a line break that ends a sentence, and its flags:
// every byte falls into one of these kinds.
enum Kind : std::uint8_t {
    Blank,            // a blank, or a mark that separates words but ends no sentence
    BlankOnceCurrent, // a CR, or an LF that ends no sentence
    SentenceBreak,    // an LF that ends a sentence
    FullStop,
    Other, // no flags: most letters, tabs, bytes beyond ASCII
    OtherSentenceMark,
    OtherVowel,
    VowelE,
    LetterSKind,
    LetterDKind,
    LetterLKind,
    OneSyllableDigit,
    TwoSyllableDigit,
    KindCount = 16, // the tables' size: four bits a kind
};

constexpr std::uint8_t kindOf(char c, const std::array<char, 256>& currentAs) {
    const char seen = Classes.seenAs[static_cast<unsigned char>(c)];
    if (seen == ' ') {
        return Blank;
    }
    const char current = currentAs[static_cast<unsigned char>(seen)];
    if (current == ' ') {
        return BlankOnceCurrent;
    }
    if (current == '\n') {
        return SentenceBreak;
    }
    if (current == '.') {
        return FullStop;
    }
    switch (Classes.classOf[static_cast<unsigned char>(seen)]) {
    case 0:
        return Other;
    case SentenceMark:
        return OtherSentenceMark;
    case Vowel:
        return OtherVowel;
    case Vowel | LetterE:
        return VowelE;
    case LetterS:
        return LetterSKind;
    case LetterD:
        return LetterDKind;
    case LetterL:
        return LetterLKind;
    case 1:
        return OneSyllableDigit;
    case 2:
        return TwoSyllableDigit;
    default:
        return KindCount; // a byte of a kind no table holds: makeDeltas rejects it
    }
}

struct KindTables {
    std::array<std::array<std::uint8_t, 256>, 2> kindOf{}; // by the line-break option
    std::array<char, KindCount> byteOf{};                  // one byte of each kind
};

constexpr KindTables makeKindTables() {
    KindTables tables;
    for (std::size_t option = 0; option < 2; ++option) {
        for (int c = 0; c < 256; ++c) {
            const std::uint8_t kind = kindOf(static_cast<char>(c), Classes.currentAs[option]);
            tables.kindOf[option][static_cast<std::size_t>(c)] = kind;
            if (option == 1 && kind < KindCount) {
                tables.byteOf[kind] = static_cast<char>(c);
            }
        }
    }
    return tables;
}

constexpr KindTables Kinds = makeKindTables();

// The four counts of one step, each in its own 16 bits, so that one addition adds them all.
constexpr int FieldBits = 16;
constexpr unsigned MaxStepCount = 3;
// Steps that fit the fields before they are carried into the full counts.
constexpr std::size_t StepsPerFlush = ((std::size_t{1} << FieldBits) - 1) / MaxStepCount;

constexpr unsigned has(unsigned flags, unsigned flag) {
    return static_cast<unsigned>((flags & flag) != 0);
}

// One step of the classic rules: the character before the current one (only whether it is an
// L counts), the current one and the next, each as it came from the text. Each character is
// seen as the steps before left it: a blanked mark is a blank from the moment it is the next
// character, and a full stop that something other than a blank follows is a blank.
constexpr std::uint64_t stepCounts(char before, char currentByte, char nextByte) {
    const auto& classOf = Classes.classOf;
    const auto& currentAs = Classes.currentAs[1];
    const auto index = [](char c) {
        return static_cast<std::size_t>(static_cast<unsigned char>(c));
    };
    const unsigned previousIsL = has(classOf[index(Classes.seenAs[index(before)])], LetterL);
    char current = currentAs[index(Classes.seenAs[index(currentByte)])];
    const char next = Classes.seenAs[index(nextByte)];
    const unsigned nextIsBlank = static_cast<unsigned>(next == ' ');
    if (current == '.' && nextIsBlank == 0) {
        current = ' ';
    }
    const unsigned cur = classOf[index(current)];
    const unsigned nxt = classOf[index(next)];
    const unsigned sentences =
        (has(cur, SentenceMark) & nextIsBlank) + static_cast<unsigned>(current == '\n');
    const unsigned words = static_cast<unsigned>(current == ' ') & (nextIsBlank ^ 1U);
    // A vowel before a non-vowel starts a syllable; a final "es", "ed" or "e" (but "le") takes
    // one back, which is the one its own vowel added: the step never takes away.
    const unsigned syllables =
        (has(cur, Vowel) & (has(nxt, Vowel) ^ 1U)) + (cur & DigitSyllables) -
        has(cur, LetterE) * (has(nxt, LetterS | LetterD) + (nextIsBlank & (previousIsL ^ 1U)));
    const unsigned chars = static_cast<unsigned>(current != ' ');
    return std::uint64_t{chars} | std::uint64_t{words} << FieldBits |
           std::uint64_t{sentences} << 2 * FieldBits | std::uint64_t{syllables} << 3 * FieldBits;
}

// The counts of a step by the kinds of the three characters: four bits each, the one before
// the current one highest.
using DeltaTable = std::array<std::uint64_t, KindCount * KindCount * KindCount>;

constexpr DeltaTable makeDeltas() {
    DeltaTable deltas{};
    for (std::size_t before = 0; before < KindCount; ++before) {
        for (std::size_t current = 0; current < KindCount; ++current) {
            for (std::size_t next = 0; next < KindCount; ++next) {
                const std::uint64_t counts =
                    stepCounts(Kinds.byteOf[before], Kinds.byteOf[current], Kinds.byteOf[next]);
                for (int field = 0; field < 4; ++field) {
                    if (((counts >> field * FieldBits) & 0xFFFF) > MaxStepCount) {
                        throw "a step counts more than a field holds"; // stops the compile
                    }
                }
                deltas[(before * KindCount + current) * KindCount + next] = counts;
            }
        }
    }
    for (const std::uint8_t kind : Kinds.kindOf[1]) {
        if (kind >= KindCount) {
            throw "a byte of no kind"; // stops the compile
        }
    }
    return deltas;
}

constexpr DeltaTable Deltas = makeDeltas();

// The pass itself, fed one character at a time. Prose follows no pattern a processor could
// predict, so a step branches on nothing: it looks up the kind of the new character, and the
// counts of the step by the kinds of the last three, and adds them all at once.
class StatisticsPass {
public:
    StatisticsPass(char first, bool lineBreaksEndSentences)
        : kindOf_(Kinds.kindOf[lineBreaksEndSentences ? 1 : 0]),
          // Nothing before the first character: an "other" kind, which is no L.
          key_(Other << 4U | kindOf_[index(first)]) {}

    // One step: the character that was next becomes current, c the next one.
    void step(char c) {
        advance(c);
        if (++sinceFlush_ == StepsPerFlush) {
            flush();
        }
    }

    void steps(std::string_view text) {
        while (!text.empty()) {
            const std::size_t run = std::min(text.size(), StepsPerFlush - sinceFlush_);
            for (const char c : text.substr(0, run)) {
                advance(c);
            }
            text.remove_prefix(run);
            sinceFlush_ += run;
            if (sinceFlush_ == StepsPerFlush) {
                flush();
            }
        }
    }

    TextStatistics figures() {
        flush();
        TextStatistics r;
        r.chars = static_cast<std::int32_t>(totals_[0]);
        r.words = static_cast<std::int32_t>(totals_[1]);
        r.sentences = static_cast<std::int32_t>(totals_[2]);
        r.syllables = static_cast<std::int32_t>(totals_[3]);
        addAverages(r);
        return r;
    }

private:
    static std::size_t index(char c) { return static_cast<unsigned char>(c); }

    void advance(char c) {
        key_ = (key_ << 4 | kindOf_[index(c)]) & (KindCount * KindCount * KindCount - 1);
        fields_ += Deltas[key_];
    }

    void flush() {
        for (std::size_t field = 0; field < totals_.size(); ++field) {
            totals_[field] += (fields_ >> field * FieldBits) & 0xFFFF;
        }
        fields_ = 0;
        sinceFlush_ = 0;
    }

    const std::array<std::uint8_t, 256>& kindOf_;
    std::size_t key_;
    std::uint64_t fields_ = 0;
    std::size_t sinceFlush_ = 0;
    std::array<std::uint64_t, 4> totals_{}; // chars, words, sentences, syllables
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
