// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WordListText.h"

// Joins a word and its count into one line, such as "house - 3".
std::string wordListLine(const WordCount& entry) {
    std::string line = entry.word;
    line += " - ";
    line += std::to_string(entry.count);
    return line;
}
