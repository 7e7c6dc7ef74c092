// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "cli/DocumentReport.h"

// proselyn-scan --csv: the figures of --json, from path to category, one line per document.
// Fields and numbers are written as analysis/CsvText.h writes them (RFC 4180 quoting, numbers
// as --json writes them); lines end with "\n", like the other forms.

// The field names, as --json names them, and the line end.
std::string csvHeader();

// One document's line, with its line end; UTF-8, bytes that are not become U+FFFD.
std::string csvRow(const DocumentReport& report);

