#pragma once

#include <string>
#include <string_view>

#include "cli/DocumentReport.h"

// proselyn-scan --csv: the figures of --json, from path to category, one line per document.
// Fields are quoted as RFC 4180 asks (a field with a comma, a double quote or a line break is
// put in double quotes, its double quotes doubled); lines end with "\n", like the other forms.

// The field names, as --json names them, and the line end.
std::string csvHeader();

// One document's line, with its line end; UTF-8, bytes that are not become U+FFFD.
std::string csvRow(const DocumentReport& report);

// One field as it stands in a line.
std::string csvField(std::string_view utf8);
