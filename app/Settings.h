// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/HardSentences.h"

#include <cstdint>
#include <optional>
#include <string>

// Which word list the Word Frequency tab shows: the classic one or the standard word counts.
enum class WordListKind { Classic, Standard };

// The main window's outer bounds, as the user sees the window, in device-independent pixels
// (the desktop's scale factor already divided out). A bound the file does not hold (or holds no
// number for) stays as the window has it.
struct WindowBounds {
    std::optional<std::int32_t> height;
    std::optional<std::int32_t> left;
    std::optional<std::int32_t> top;
    std::optional<std::int32_t> width;
    // The width of the screen the bounds were laid out on, which sets how much the window's
    // layout was enlarged (see restoreBounds); a file written before it was kept has none, and
    // its bounds are taken as laid out on the screen of this start.
    std::optional<std::int32_t> screenWidth;

    bool operator==(const WindowBounds&) const = default;
};

// What the program keeps between runs, in "Proselyn.ini" in the program folder. The main window
// owns the values; the settings file (app/SettingsFile.h) reads and writes them. The values
// given here are the defaults of a first start, and the only place they are written down.
struct Settings {
    bool lineBreaksEndSentences = true;
    std::string openDir; // the document folder; its default is found at start
    bool printBold = false;
    std::string printFont = "Arial"; // printer font family, UTF-8
    std::int32_t printSize = 10;     // printer font size in points
    bool printItalic = false;
    WordListKind wordList = WordListKind::Classic;
    // The Sentences tab's target grade: a sentence above it is hard.
    double targetGrade = DefaultTargetGrade;
    WindowBounds window; // none until the window is first closed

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

// Replaces the settings file with the lines of settings (settingsLines); any other line goes.
void saveSettings(const std::string& programFolder, const Settings& settings);
