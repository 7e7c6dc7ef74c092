// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/HardSentences.h"

// The command line of proselyn-scan.
struct Options {
    bool lineBreaksAreSentences = true;
    bool json = false;
    bool text = false;
    bool csv = false;
    bool standard = false;  // the standard measurement beside the classic figures
    bool recursive = false; // a folder stands for the documents below it
    unsigned jobs = 0;      // documents measured at once; 0: one per processor core
    std::optional<std::string> occurrencesWord;
    std::optional<std::int32_t> limit;
    bool sentences = false;                  // every sentence of the standard measurement
    std::optional<std::int32_t> hardest;     // only the N hardest sentences, hardest first
    double targetGrade = DefaultTargetGrade; // above it a sentence is hard
    std::vector<std::string> files;
};

// Whether a sentence list is asked for; it implies the standard measurement.
inline bool listsSentences(const Options& options) {
    return options.sentences || options.hardest.has_value();
}

// Whether the documents' word lists are built: the CSV and plain-text reports show none.
inline bool buildsWordLists(const Options& options) {
    return !options.csv && !options.text;
}

struct ParsedOptions {
    std::optional<Options> options; // empty when the command line is wrong or help was asked
    bool help = false;
    bool version = false;
    std::string error; // what is wrong, when options and help are both empty
};

ParsedOptions parseOptions(const std::vector<std::string>& args); // without the program name

std::string_view usageLine();
std::string_view helpText();
std::string versionText(); // "proselyn-scan VERSION", without a line end
