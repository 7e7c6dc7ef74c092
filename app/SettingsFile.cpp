// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include "system/Collation.h"
#include "system/DecimalNumber.h"
#include "system/StringList.h"

namespace {

bool readFlag(const platform::Lines& lines, std::string_view key) {
    return platform::valueOf(lines, key) == "True";
}

std::string flagText(bool value) {
    return value ? "True" : "False";
}

} // namespace

Settings parseSettings(const platform::Lines& lines, const std::string& programFolder,
                       const std::function<bool(const std::string&)>& folderExists) {
    Settings values;
    values.lineBreaksEndSentences = readFlag(lines, "IsLBSentence");

    values.openDir = platform::valueOf(lines, "OpenDir");
    if (values.openDir.empty() || !folderExists(values.openDir)) {
        values.openDir = programFolder;
    }

    values.printBold = readFlag(lines, "PrintBold");

    values.printFont = platform::valueOf(lines, "PrintFont");
    if (values.printFont.empty()) {
        values.printFont = "Arial";
    }

    values.printItalic = readFlag(lines, "PrintItalic");

    values.wordList = platform::valueOf(lines, "WordList") == "Standard" ? WordListKind::Standard
                                                                         : WordListKind::Classic;

    values.printSize = platform::readInt32(platform::valueOf(lines, "PrintSize")).value_or(10);
    if (values.printSize < 1) {
        values.printSize = 10;
    }
    return values;
}

platform::Lines settingsLines(const Settings& values) {
    platform::Lines lines = {
        "IsLBSentence=" + flagText(values.lineBreaksEndSentences),
        "OpenDir=" + values.openDir,
        "PrintBold=" + flagText(values.printBold),
        "PrintFont=" + values.printFont,
        "PrintItalic=" + flagText(values.printItalic),
        "PrintSize=" + std::to_string(values.printSize),
    };
    if (values.wordList == WordListKind::Standard) {
        lines.push_back("WordList=Standard");
    }
    platform::sortNoCase(lines);
    return lines;
}

platform::Lines defaultSettingsLines(const std::string& programFolder,
                                     bool lineBreaksEndSentences) {
    Settings defaults;
    defaults.lineBreaksEndSentences = lineBreaksEndSentences;
    defaults.openDir = programFolder;
    defaults.printFont = "Arial";
    defaults.printSize = 10;
    return settingsLines(defaults);
}
