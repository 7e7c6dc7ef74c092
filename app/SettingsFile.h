// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Settings.h"
#include "system/TextFile.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The settings file "Proselyn.ini": name=value lines, written sorted without regard to case.
// Pure functions over the lines; app/Settings.h reads and writes the file.

inline constexpr std::string_view SettingsFileName = "Proselyn.ini";

// The values of the lines, each key by its rule: flags are true only for "True" in exactly that
// spelling; openDir falls back to programFolder when empty or not an existing folder; printFont
// to "Arial" when empty; printSize to 10 when it is no integer or below 1; the word list is the
// standard one only for "WordList=Standard", so a file from before the choice reads as classic.
Settings parseSettings(
    const platform::Lines& lines, const std::string& programFolder,
    const std::function<bool(const std::string&)>& folderExists = &platform::directoryExists);

// The six lines of the values, sorted as the file holds them, and "WordList=Standard" among
// them only when the standard list is chosen: a file of someone who never chose stays as it
// always was, for the programs that read it.
platform::Lines settingsLines(const Settings& values);

// The lines of a new file: the defaults, with openDir = programFolder and the line-break flag
// as it stands when the file is made.
platform::Lines defaultSettingsLines(const std::string& programFolder, bool lineBreaksEndSentences);
