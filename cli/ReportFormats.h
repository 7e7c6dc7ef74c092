// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/DocumentReport.h"

// The three output forms of proselyn-scan, all UTF-8.

// Header line, statistics, readability and the A to Z list; "\n" line ends.
std::string humanReport(const DocumentReport& report);

// One JSON object on one line (no line end), keys in the documented order.
std::string jsonReport(const DocumentReport& report);

// The extracted plain text with "\n" line ends.
std::string plainTextReport(const DocumentReport& report);

// Windows-1252 text with CR LF line ends, as UTF-8 with "\n" line ends.
std::string toUtf8Lines(std::string_view cp1252CrLf);

// The lines of a CR LF text as UTF-8, without their line ends.
std::vector<std::string> utf8LinesOf(std::string_view cp1252CrLf);
