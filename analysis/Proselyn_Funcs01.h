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

// Back to the state of a fresh start: zero record, no word lists, no occurrences, no document,
// FileTooLarge cleared. IsLBSentence and ProgramFolder are settings and stay as they are.
void ResetAnalysisState();

// Word characters: A-Z, a-z, 0-9, apostrophe, hyphen-minus and grave accent.
bool IsWordChar(unsigned char c);

// ---- entry points over the unit-level state -----------------------------------------------
// Extracts the document's text by its kind, writes the working copy and measures the text into
// Readibility. Nothing at the path, an empty document or a text too short to measure leaves a
// zero record and an empty working copy. Sets FileTooLarge above MaxDocumentChars (never
// clears it). A path that cannot be read (a folder, a pipe, no permission) raises
// platform::FileError.
void ScanDocument(const std::string& path);
// Turns the body of a web page into plain text (tags dropped, four block tags as line breaks,
// a fixed table of entities); linear in the length of the text.
void StripHtml(std::string& text);
// Rereads the working copy into DocumentText and rebuilds both word lists from it. A missing
// or unreadable working copy raises platform::FileError and leaves the lists as they were.
void BuildWordFrequency();
// Lists into OccurrenceText the first limit lines of the working copy that hold word as a whole
// word. A missing working copy gives nothing; an unreadable one raises platform::FileError.
void FindOccurrences(std::string_view word, std::int32_t limit);
// Index and found flag of word in a list of "word|count" entries ordered by byte comparison
std::int32_t FindWordEntry(const std::vector<std::string>& entries, std::string_view word,
                           bool& found);

// ---- pure core -----------------------------------------------------------------------------
enum class DocumentKind { PlainText, RichText, WebPage };
DocumentKind KindOfPath(std::string_view path); // extension behind the last "/"

// The statistics pass over text, which it rewrites as it goes and empties at the end. Texts of
// 3 characters or fewer give the reset record and are left alone.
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
// age and grade as integers rounded half to even. Both give Windows-1252 text like the labels.
std::string FormatAverage(double value);
std::string FormatWholeRounded(double value);
