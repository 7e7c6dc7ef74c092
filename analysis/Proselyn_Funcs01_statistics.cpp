#include "analysis/Proselyn_Funcs01.h"

#include <array>
#include <string_view>

namespace {

// A set of bytes, tested by one table look-up per character of the pass.
class CharSet {
public:
    constexpr explicit CharSet(std::string_view chars) {
        for (const char c : chars) {
            members_[static_cast<unsigned char>(c)] = true;
        }
    }
    constexpr bool operator()(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> members_{};
};

// Marks that separate words but never end a sentence; they are overwritten with blanks so that
// the word and sentence tests only ever look at blanks.
constexpr CharSet IsBlankedMark(",/{[]|\\=+)(*^~#@\"");
constexpr CharSet IsSentenceMark(".!?;:");
constexpr CharSet IsVowel("aeiouyAEIOUY");

// "zero" and "seven" are the two digits spoken with two syllables.
int DigitSyllables(char c) {
    if (c == '0' || c == '7') {
        return 2;
    }
    if (c >= '1' && c <= '9') {
        return 1;
    }
    return 0;
}

// The pass ends eleven characters before the end of the text: the ten-blank tail and the last
// line break are never current.
constexpr std::size_t kUnvisitedTail = 11;
constexpr std::size_t kShortestScannedText = 4;

struct CategoryBand {
    double from;
    std::string_view name;
};
constexpr std::array<CategoryBand, 6> kBandsFrom{{
    {6.0, "Children's story"},
    {8.0, "Young adult fiction"},
    {12.0, "Adult fiction"},
    {14.0, "News article"},
    {16.0, "High school essay"},
    {18.0, "College thesis"},
}};

} // namespace

std::string CategoryOf(double readingAge) {
    std::string category = "(unknown)";
    // Everything below the children's band is a primer, the gap between 5 and 6 included.
    if (readingAge < 6.0) {
        category = "Primer";
    }
    for (const CategoryBand& band : kBandsFrom) {
        if (readingAge >= band.from) {
            category = band.name;
        }
    }
    return category;
}

TReadibility ComputeStatistics(std::string& text, bool isLBSentence) {
    TReadibility r;
    if (text.size() < kShortestScannedText) {
        return r;
    }
    const std::size_t n = text.size() > kUnvisitedTail ? text.size() - kUnvisitedTail : 0;
    for (std::size_t i = 0; i < n; ++i) {
        char& current = text[i];
        char& next = text[i + 1];
        if (IsBlankedMark(current)) {
            current = ' ';
        }
        if (IsBlankedMark(next)) {
            next = ' ';
        }
        if (current == '\n' && !isLBSentence) {
            current = ' ';
        }
        if (current == '\r') {
            current = ' ';
        }
        if (current == '.' && next != ' ') {
            current = ' ';
        }
        if (IsSentenceMark(current) && next == ' ') {
            ++r.Sentences;
        }
        if (current == '\n') {
            ++r.Sentences;
        }
        if (current == ' ' && next != ' ') {
            ++r.Words;
        }
        if (IsVowel(current)) {
            if (!IsVowel(next)) {
                ++r.Syllables;
            }
            if (current == 'e' || current == 'E') {
                const char previous = i > 0 ? text[i - 1] : '\0';
                if (next == 's' || next == 'S') {
                    --r.Syllables;
                }
                if (next == 'd' || next == 'D') {
                    --r.Syllables;
                }
                if (next == ' ' && previous != 'l' && previous != 'L') {
                    --r.Syllables;
                }
            }
        }
        r.Syllables += DigitSyllables(current);
        if (current != ' ') {
            ++r.Chars;
        }
    }
    text.clear();

    if (r.Sentences == 0 || r.Words == 0) {
        return r;
    }
    r.WordsPerSentence = static_cast<double>(r.Words) / r.Sentences;
    r.CharsPerWord = static_cast<double>(r.Chars) / r.Words;
    r.SyllablesPerWord = static_cast<double>(r.Syllables) / r.Words;
    // Formed in extended precision from the stored averages and rounded once, so the figures
    // do not drift by a last bit from one build to another.
    const long double weighted = 0.39L * static_cast<long double>(r.WordsPerSentence) +
                                 11.8L * static_cast<long double>(r.SyllablesPerWord);
    r.ReadingAge = static_cast<double>(weighted - 6.59L);
    r.GradeLevel = static_cast<double>(weighted - 10.59L);
    r.Category = CategoryOf(r.ReadingAge);
    return r;
}
