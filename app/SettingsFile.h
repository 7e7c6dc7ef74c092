// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Settings.h"
#include "system/TextFile.h"

#include <functional>
#include <string>
#include <string_view>

// The settings file "Proselyn.ini": name=value lines in Windows-1252 where the text allows,
// one line per key of the table in SettingsFile.cpp, in the order the table gives (sorted
// without regard to case, as the file always was). Pure functions over the lines;
// app/Settings.h reads and writes the file.

inline constexpr std::string_view SettingsFileName = "Proselyn.ini";

// The values of the lines, each key by its rule (a key is found without regard to case, and
// the first line of a key counts): flags are true only for "True" in exactly that spelling;
// openDir falls back to programFolder when empty or not an existing folder; printFont to the
// default when empty; printSize to the default when it is no integer or below 1; the word list
// is the standard one only for "WordList=Standard", so a file from before the choice reads as
// classic; a window bound is kept only when it is a 32-bit integer. The font family is read as
// UTF-8 when its bytes are UTF-8 and name a character beyond Windows-1252, else as
// Windows-1252.
Settings parseSettings(
    const platform::Lines& lines, const std::string& programFolder,
    const std::function<bool(const std::string&)>& folderExists = &platform::directoryExists);

// The lines of the values in the file's order: the window's bounds that are known, the six
// lines every file has, and "WordList=Standard" only when the standard list is chosen (a file
// of someone who never chose stays as it always was, for the programs that read it). The font
// family is written in Windows-1252 when it can be held there whole, else as UTF-8.
platform::Lines settingsLines(const Settings& values);
