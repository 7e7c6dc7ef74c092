// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/MeasureDocument.h"
#include "analysis/Occurrences.h"
#include "report/SentenceTexts.h"

// The output forms of proselyn-scan, all UTF-8 with "\n" line ends, made from one document's
// measurement.

struct ScanResult {
    std::string path; // as given on the command line
    DocumentMeasurement measurement;
    std::optional<std::vector<OccurrenceLine>> occurrences; // when asked for
    std::optional<SentenceListing> sentences;               // when asked for
};

// Header line, statistics, readability and the A to Z list; with the standard measurement, its
// block before the list and its word counts after it; then the sentences and the occurrences,
// when asked for.
std::string humanReport(const ScanResult& result);

// One JSON object on one line (no line end), keys in the documented order; the "standard"
// object, when measured, and the "sentences" array, when asked for, last.
std::string jsonReport(const ScanResult& result);

// The measured plain text.
std::string plainTextReport(const ScanResult& result);

// --csv: the figures of --json, from path to category, one line per document. The header with
// the field names as --json names them, and one document's line, each with its line end. With
// the standard measurement its counts ("standard_words"...) and its six formulas follow.
std::string scanCsvHeader(bool standard);
std::string scanCsvRow(const ScanResult& result);
