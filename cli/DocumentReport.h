// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "report/ScanOutput.h"

// Empty when path names a regular file; otherwise why it cannot be scanned. Never opens the
// file, so a named pipe cannot make it wait.
std::optional<std::string> whyNotScannable(const std::string& path);

// The count beside word in an A to Z list (words in small letters, in byte order), or nothing
// when it is not listed.
std::optional<std::int32_t> countInWordList(const std::vector<WordCount>& list,
                                            const std::string& word);

// Measures path with the options' settings; the word lists only for the forms that print them
// (not --csv or --text), the standard measurement, the sentences and the occurrences when
// asked. Nothing is written. Raises platform::FileError.
ScanResult scanFile(const std::string& path, const Options& options);
