#include "analysis/TextStatistics.h"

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
constexpr CharSet isBlankedMark(",/{[]|\\=+)(*^~#@\"");
constexpr CharSet isSentenceMark(".!?;:");
constexpr CharSet isVowel("aeiouyAEIOUY");

// "zero" and "seven" are the two digits spoken with two syllables.
int digitSyllables(char c) {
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

std::string categoryOf(double readingAge) {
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
    if (text.size() < kShortestScannedText) {
        return r;
    }
    const std::size_t n = text.size() > kUnvisitedTail ? text.size() - kUnvisitedTail : 0;
    // Each character is looked at as the pass sees it after the rewrites of the steps before:
    // a blanked mark is a blank from the moment it is the next character, and the previous
    // character is the current one of the step before, rewrites and all. Carrying the three in
    // registers leaves the text as it is and costs no store per character.
    const auto blanked = [](char c) { return isBlankedMark(c) ? ' ' : c; };
    char previous = '\0';
    char current = blanked(text[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const char next = blanked(text[i + 1]);
        if (current == '\n' && !lineBreaksEndSentences) {
            current = ' ';
        }
        if (current == '\r') {
            current = ' ';
        }
        if (current == '.' && next != ' ') {
            current = ' ';
        }
        if (isSentenceMark(current) && next == ' ') {
            ++r.sentences;
        }
        if (current == '\n') {
            ++r.sentences;
        }
        if (current == ' ' && next != ' ') {
            ++r.words;
        }
        if (isVowel(current)) {
            if (!isVowel(next)) {
                ++r.syllables;
            }
            if (current == 'e' || current == 'E') {
                if (next == 's' || next == 'S') {
                    --r.syllables;
                }
                if (next == 'd' || next == 'D') {
                    --r.syllables;
                }
                if (next == ' ' && previous != 'l' && previous != 'L') {
                    --r.syllables;
                }
            }
        }
        r.syllables += digitSyllables(current);
        if (current != ' ') {
            ++r.chars;
        }
        previous = current;
        current = next;
    }
    addAverages(r);
    return r;
}
