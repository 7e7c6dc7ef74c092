// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/OccurrenceText.h"

// Builds one text from the lines in their given order, without sorting or merging; no lines give
// an empty text.
std::string occurrenceText(const std::vector<OccurrenceLine>& lines) {
    std::string text;
    for (const OccurrenceLine& line : lines) {
        text += "Line ";
        text += std::to_string(line.lineNumber);
        text += ":\r\n";
        text += line.text;
        text += "\r\n\r\n";
    }
    return text;
}
