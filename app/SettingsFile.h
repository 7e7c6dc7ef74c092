#pragma once

#include "platform/core/TextFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The settings file "Proselyn.ini": name=value lines, written sorted without regard to case.
// Pure functions; Proselyn01 keeps the values in its unit-level variables.

inline constexpr std::string_view SettingsFileName = "Proselyn.ini";

struct SettingsValues {
    bool IsLBSentence = true;
    std::string OpenDir;
    bool PrintBold = false;
    std::string PrintFont;
    std::int32_t PrintSize = 10;
    bool PrintItalic = false;

    bool operator==(const SettingsValues&) const = default;
};

// A signed decimal integer that fits 32 bits: an optional sign and digits, nothing else.
std::optional<std::int32_t> ReadInt32(std::string_view text);

// The values of the lines, each key by its rule: flags are true only for "True" in exactly that
// spelling; OpenDir falls back to programFolder when empty or not an existing folder; PrintFont
// to "Arial" when empty; PrintSize to 10 when it is no integer or below 1.
SettingsValues ParseSettings(
    const platform::Lines& lines, const std::string& programFolder,
    const std::function<bool(const std::string&)>& folderExists = &platform::DirectoryExists);

// The six lines of the values, sorted as the file holds them.
platform::Lines SettingsLines(const SettingsValues& values);

// The lines of a new file: the defaults, with OpenDir = programFolder and the line-break flag
// as it stands when the file is made.
platform::Lines DefaultSettingsLines(const std::string& programFolder, bool isLBSentence);
