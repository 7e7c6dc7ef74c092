#include "app/SettingsFile.h"

#include "platform/core/Collation.h"
#include "platform/core/StringList.h"

#include <charconv>

namespace {

bool ReadFlag(const platform::Lines& lines, std::string_view key) {
    return platform::ValueOf(lines, key) == "True";
}

std::string FlagText(bool value) {
    return value ? "True" : "False";
}

} // namespace

std::optional<std::int32_t> ReadInt32(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

SettingsValues ParseSettings(const platform::Lines& lines, const std::string& programFolder,
                             const std::function<bool(const std::string&)>& folderExists) {
    SettingsValues values;
    values.IsLBSentence = ReadFlag(lines, "IsLBSentence");

    values.OpenDir = platform::ValueOf(lines, "OpenDir");
    if (values.OpenDir.empty() || !folderExists(values.OpenDir)) {
        values.OpenDir = programFolder;
    }

    values.PrintBold = ReadFlag(lines, "PrintBold");

    values.PrintFont = platform::ValueOf(lines, "PrintFont");
    if (values.PrintFont.empty()) {
        values.PrintFont = "Arial";
    }

    values.PrintItalic = ReadFlag(lines, "PrintItalic");

    values.PrintSize = ReadInt32(platform::ValueOf(lines, "PrintSize")).value_or(10);
    if (values.PrintSize < 1) {
        values.PrintSize = 10;
    }
    return values;
}

platform::Lines SettingsLines(const SettingsValues& values) {
    platform::Lines lines = {
        "IsLBSentence=" + FlagText(values.IsLBSentence),
        "OpenDir=" + values.OpenDir,
        "PrintBold=" + FlagText(values.PrintBold),
        "PrintFont=" + values.PrintFont,
        "PrintItalic=" + FlagText(values.PrintItalic),
        "PrintSize=" + std::to_string(values.PrintSize),
    };
    platform::SortNoCase(lines);
    return lines;
}

platform::Lines DefaultSettingsLines(const std::string& programFolder, bool isLBSentence) {
    SettingsValues defaults;
    defaults.IsLBSentence = isLBSentence;
    defaults.OpenDir = programFolder;
    defaults.PrintFont = "Arial";
    defaults.PrintSize = 10;
    return SettingsLines(defaults);
}
