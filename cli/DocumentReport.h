// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/TextStatistics.h"
#include "cli/Options.h"

// What proselyn-scan reports for one document; the texts are Windows-1252 with CR LF line
// ends, as the analysis gives them.
struct DocumentReport {
    std::string path;
    bool fileTooLarge = false;
    TextStatistics record;
    std::string statsText;
    std::string readabilityText;
    std::string wordListAtoZ;
    std::string wordListByFrequency;
    std::optional<std::string> occurrences;
    std::string plainText; // the working copy; read only for --text
};

// Empty when path names a regular file; otherwise why it cannot be scanned. Never opens the
// file, so a named pipe cannot make it wait.
std::optional<std::string> whyNotScannable(const std::string& path);

// Scans path as a fresh start of the program would: settings from the options, nothing left
// of an earlier document, its own working copy in memory. The word lists are left empty for
// the forms that do not print them (--csv, --text). Raises platform::FileError.
DocumentReport scanFile(const std::string& path, const Options& options);

// The count beside word in a list of "word - count" lines, or nothing when it is not listed.
std::optional<std::int32_t> countInWordList(std::string_view list, std::string_view word);
