// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include "system/DecimalNumber.h"
#include "system/Encoding.h"
#include "system/StringList.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <system_error>

namespace {

struct ReadContext {
    const std::string& programFolder;
    const std::function<bool(const std::string&)>& folderExists;
};

// One key of the file: its name, how its text goes into the values and how the values give its
// text (nullopt: the file holds no line for it).
struct Key {
    std::string_view name;
    void (*read)(Settings& values, const std::string& text, const ReadContext& context);
    std::optional<std::string> (*write)(const Settings& values);
};

template <bool Settings::*Member>
void readFlag(Settings& values, const std::string& text, const ReadContext&) {
    values.*Member = text == "True";
}

template <bool Settings::*Member> std::optional<std::string> writeFlag(const Settings& values) {
    return values.*Member ? "True" : "False";
}

template <std::optional<std::int32_t> WindowBounds::*Member>
void readBound(Settings& values, const std::string& text, const ReadContext&) {
    values.window.*Member = platform::readInt32(text);
}

template <std::optional<std::int32_t> WindowBounds::*Member>
std::optional<std::string> writeBound(const Settings& values) {
    const std::optional<std::int32_t> bound = values.window.*Member;
    return bound ? std::optional(std::to_string(*bound)) : std::nullopt;
}

void readFolder(Settings& values, const std::string& text, const ReadContext& context) {
    values.openDir = text.empty() || !context.folderExists(text) ? context.programFolder : text;
}

std::optional<std::string> writeFolder(const Settings& values) {
    return values.openDir;
}

// The file is Windows-1252 text, and a family that Windows-1252 can hold is written so, as it
// always was; any other (a Japanese or Greek family, say) is written as UTF-8, so that it
// comes back whole instead of as question marks.
void readFontFamily(Settings& values, const std::string& text, const ReadContext&) {
    if (text.empty()) {
        values.printFont = Settings().printFont;
    } else if (platform::isValidUtf8(text) &&
               platform::cp1252ToUtf8(platform::utf8ToCp1252(text)) != text) {
        values.printFont = text;
    } else {
        values.printFont = platform::cp1252ToUtf8(text);
    }
}

std::optional<std::string> writeFontFamily(const Settings& values) {
    std::string cp1252 = platform::utf8ToCp1252(values.printFont);
    if (platform::cp1252ToUtf8(cp1252) == values.printFont) {
        return cp1252;
    }
    return values.printFont;
}

void readFontSize(Settings& values, const std::string& text, const ReadContext&) {
    const std::optional<std::int32_t> size = platform::readInt32(text);
    values.printSize = size && *size >= 1 ? *size : Settings().printSize;
}

std::optional<std::string> writeFontSize(const Settings& values) {
    return std::to_string(values.printSize);
}

void readWordList(Settings& values, const std::string& text, const ReadContext&) {
    values.wordList = text == "Standard" ? WordListKind::Standard : WordListKind::Classic;
}

std::optional<std::string> writeWordList(const Settings& values) {
    if (values.wordList == WordListKind::Standard) {
        return "Standard";
    }
    return std::nullopt;
}

// The target grade of the Sentences tab, written only when the user moved it off the default,
// so that a file of someone who never did reads as it always did. The number is written and
// read the same way in every locale.
void readTargetGrade(Settings& values, const std::string& text, const ReadContext&) {
    double grade = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, grade);
    const bool valid =
        error == std::errc() && stop == end && grade >= MinTargetGrade && grade <= MaxTargetGrade;
    values.targetGrade = valid ? grade : Settings().targetGrade;
}

std::optional<std::string> writeTargetGrade(const Settings& values) {
    if (values.targetGrade == Settings().targetGrade) {
        return std::nullopt;
    }
    char text[32];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), values.targetGrade);
    return std::string(text, error == std::errc() ? end : text);
}

// Every key, in the order of the file.
constexpr Key Keys[] = {
    {"FormHeight", readBound<&WindowBounds::height>, writeBound<&WindowBounds::height>},
    {"FormLeft", readBound<&WindowBounds::left>, writeBound<&WindowBounds::left>},
    {"FormScreenWidth", readBound<&WindowBounds::screenWidth>,
     writeBound<&WindowBounds::screenWidth>},
    {"FormTop", readBound<&WindowBounds::top>, writeBound<&WindowBounds::top>},
    {"FormWidth", readBound<&WindowBounds::width>, writeBound<&WindowBounds::width>},
    {"IsLBSentence", readFlag<&Settings::lineBreaksEndSentences>,
     writeFlag<&Settings::lineBreaksEndSentences>},
    {"OpenDir", readFolder, writeFolder},
    {"PrintBold", readFlag<&Settings::printBold>, writeFlag<&Settings::printBold>},
    {"PrintFont", readFontFamily, writeFontFamily},
    {"PrintItalic", readFlag<&Settings::printItalic>, writeFlag<&Settings::printItalic>},
    {"PrintSize", readFontSize, writeFontSize},
    {"TargetGrade", readTargetGrade, writeTargetGrade},
    {"WordList", readWordList, writeWordList},
};

} // namespace

Settings parseSettings(const platform::Lines& lines, const std::string& programFolder,
                       const std::function<bool(const std::string&)>& folderExists) {
    const ReadContext context{programFolder, folderExists};
    Settings values;
    for (const Key& key : Keys) {
        key.read(values, platform::valueOf(lines, key.name), context);
    }
    return values;
}

platform::Lines settingsLines(const Settings& values) {
    platform::Lines lines;
    for (const Key& key : Keys) {
        if (std::optional<std::string> text = key.write(values)) {
            lines.push_back(std::string(key.name) + "=" + *text);
        }
    }
    return lines;
}
