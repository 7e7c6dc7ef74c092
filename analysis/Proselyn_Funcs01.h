#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The document analysis: extraction, statistics, word lists and occurrences.
// The pure functions take their inputs as arguments; the unit-level variables below are the
// thin stateful shell that the main window, proselyn-scan and the tests share.

struct TReadibility {
    std::int32_t Chars = 0;
    std::int32_t Words = 0;
    std::int32_t Sentences = 0;
    std::int32_t Syllables = 0;
    double WordsPerSentence = 0;
    double CharsPerWord = 0;
    double SyllablesPerWord = 0;
    double ReadingAge = 0;
    double GradeLevel = 0;
    std::string Category = "(unknown)";

    bool operator==(const TReadibility&) const = default;
};

// ---- unit-level state -------------------------------------------------------------------
extern std::string DocumentText;        // plain text being scanned (Windows-1252)
extern std::string DocumentPath;        // full path of the last loaded document
extern TReadibility Readibility;        // statistics of the last scanned document
extern std::string WordListAtoZ;        // "word - count" CR LF lines, by word
extern std::string WordListByFrequency; // the same lines, most frequent first
extern std::string OccurrenceText;      // the listed lines of the last occurrence search
extern bool IsLBSentence;               // "linebreaks are sentences."
extern bool FileTooLarge;               // the last document exceeded MaxDocumentChars
extern std::string ProgramFolder;       // ends in "/"; holds the working copy and settings

inline constexpr std::size_t MaxDocumentChars = 2'000'000;
inline constexpr std::string_view WorkingCopyName = "rawdoc.txt";
std::string WorkingCopyPath(); // ProgramFolder + "rawdoc.txt"

// Word characters: A-Z, a-z, 0-9, apostrophe, hyphen-minus and grave accent.
bool IsWordChar(unsigned char c);

// ---- the spec's entry points over the unit-level state ------------------------------------
void ScanDocument(const std::string& path);
void StripHtml(std::string& text);
void BuildWordFrequency();
void FindOccurrences(std::string_view word, std::int32_t limit);
// index and found flag of word in a list of "word|count" entries ordered by byte comparison
std::int32_t FindWordEntry(const std::vector<std::string>& entries, std::string_view word,
                           bool& found);

// ---- pure core -----------------------------------------------------------------------------
enum class DocumentKind { PlainText, RichText, WebPage };
DocumentKind KindOfPath(std::string_view path); // extension behind the last "/"

// The statistics pass over text (rewritten in place as the pass goes). Texts of 3 characters
// or fewer give the reset record.
TReadibility ComputeStatistics(std::string& text, bool isLBSentence);
std::string CategoryOf(double readingAge);

struct WordLists {
    std::string AtoZ;
    std::string ByFrequency;
};
// Word lists of a joined text (every line followed by CR LF).
WordLists ComputeWordLists(std::string_view joinedText);

// The occurrence listing of word in lines, at most limit entries.
std::string ComputeOccurrenceText(const std::vector<std::string>& lines, std::string_view word,
                                  std::int32_t limit);

// The two label texts of the main window (lines joined by CR LF, none after the last).
std::string StatsText(const TReadibility& r);
std::string ReadabilityText(const TReadibility& r);
// Number forms of the labels: averages with grouping and exactly two decimals in the user's
// numeric locale (7 significant digits first, then 2 decimals, half away from zero); reading
// age and grade as integers rounded half to even.
std::string FormatAverage(double value);
std::string FormatWholeRounded(double value);
