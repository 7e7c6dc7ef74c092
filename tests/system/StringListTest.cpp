// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/StringList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks lookups in a list of "name=value" lines, where the order of the lines matters because the
// first match wins. indexOfName gives the position or nothing, and valueOf gives the text behind
// the first equals sign.
const std::vector<std::string> Settings = {
    "[no equals sign here]",
    "isLBsentence=True",
    "PrintSize = 12",
    "OpenDir=/home/writer/Documents=old",
    "PrintFont= Courier New ",
    "OpenDir=/second",
    "=orphan",
    "PrintBold=",
};

TEST(indexOfName, FindsTheFirstLineWhoseNameMatchesWithoutCase) {
    struct Case {
        const char* key;
        std::optional<std::size_t> index;
    };
    // Blanks belong to the name, and a line without an equals sign has no name at all. The empty
    // key finds "=orphan" at index 6, whose name is empty.
    const Case cases[] = {
        {"IsLBSentence", 1},
        {"ISLBSENTENCE", 1},
        {"PrintSize", std::nullopt}, // the name is "PrintSize " with its blank
        {"PrintSize ", 2},
        {"OpenDir", 3},
        {"PrintFont", 4},
        {"PrintBold", 7},
        {"", 6},
        {"[no equals sign here]", std::nullopt},
        {"Missing", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::indexOfName(Settings, c.key), c.index) << c.key;
    }
}

TEST(valueOf, GivesTheTextBehindTheFirstEqualsSignUntrimmed) {
    struct Case {
        const char* key;
        const char* value;
    };
    // A missing name and an empty value both give "", so only indexOfName tells "Missing" from
    // "PrintBold".
    const Case cases[] = {
        {"islbsentence", "True"},
        {"PrintSize", ""},
        {"PrintSize ", " 12"},
        {"OpenDir", "/home/writer/Documents=old"},
        {"PrintFont", " Courier New "},
        {"PrintBold", ""},
        {"Missing", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::valueOf(Settings, c.key), c.value) << c.key;
    }
    EXPECT_EQ(platform::valueOf({}, "Any"), "");
}

} // namespace
