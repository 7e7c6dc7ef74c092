// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Which word list the Word Frequency tab shows: the classic one or the standard word counts.
enum class WordListKind { Classic, Standard };

// What the program keeps between runs, in "Proselyn.ini" in the program folder. The main window
// owns the values; the settings file reads and writes them.
struct Settings {
    bool lineBreaksEndSentences = true;
    std::string openDir; // the document folder
    bool printBold = false;
    std::string printFont;       // printer font face, Windows-1252
    std::int32_t printSize = 10; // printer font size in points
    bool printItalic = false;
    WordListKind wordList = WordListKind::Classic;

    bool operator==(const Settings&) const = default;
};

// programFolder + "Proselyn.ini".
std::string settingsPath(const std::string& programFolder);

// Creates the settings file when missing (the defaults, with documentFolder and the line-break
// option as settings holds it), then reads it into settings; a document folder that is missing
// or gone falls back to documentFolder. Raises platform::FileError when the file can be
// neither made nor read; settings then stay as they were.
void loadSettings(const std::string& programFolder, const std::string& documentFolder,
                  Settings& settings);

// Replaces the settings file with the settings lines (settingsLines); any other line goes.
void saveSettings(const std::string& programFolder, const Settings& settings);
