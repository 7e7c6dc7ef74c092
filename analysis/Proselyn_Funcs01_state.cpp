/*
 * Holds the variables that scanning and the word lists share, with their starting values, and
 * locates the working copy.
 */
#include "analysis/Proselyn_Funcs01.h"

std::string DocumentText;
std::string DocumentPath;
TReadibility Readibility;
std::string WordListAtoZ;
std::string WordListByFrequency;
std::string OccurrenceText;
bool IsLBSentence = true;
bool FileTooLarge = false;
std::string ProgramFolder;

std::string WorkingCopyPath() {
    std::string path = ProgramFolder;
    // "/data" and "/data/" give the same path; an empty folder gives the relative "rawdoc.txt",
    // not "/rawdoc.txt".
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += WorkingCopyName;
    return path;
}

void ResetAnalysisState() {
    DocumentText.clear();
    DocumentPath.clear();
    Readibility = TReadibility{};
    WordListAtoZ.clear();
    WordListByFrequency.clear();
    OccurrenceText.clear();
    FileTooLarge = false;
}
