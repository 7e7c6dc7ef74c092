// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them: fields that hold a comma, a double quote, a
// line break or a leading or trailing space are quoted, double quotes inside doubled; records
// end in CR LF. The text is UTF-8 and passes through unchanged.

std::string csvField(std::string_view utf8);
// The fields joined by commas, with the record's CR LF.
std::string csvRecord(const std::vector<std::string>& fields);
// A number with every digit needed to read the same double back (the shortest such form), as
// proselyn-scan's JSON writes it; "" for a value that is not finite.
std::string csvNumber(double value);
