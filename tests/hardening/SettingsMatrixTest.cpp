// SPDX-License-Identifier: GPL-3.0-or-later
// Bad settings files and a bad program folder: the settings reader gives a clear error naming
// the file, or the values the rules give, and the settings file that was there survives every
// failed write.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "BinaryBytes.h"
#include "HardeningFolder.h"
#include "SmallDisk.h"
#include "app/Settings.h"
#include "system/FileError.h"
#include "tests/support/RunAsUser.h"

namespace {

struct Values {
    bool isLBSentence;
    std::string openDir;
    bool printBold;
    std::string printFont;
    std::int32_t printSize;
    bool printItalic;
    bool operator==(const Values&) const = default;
};

void PrintTo(const Values& v, std::ostream* os) {
    *os << "{" << v.isLBSentence << ", " << v.openDir << ", " << v.printBold << ", "
        << v.printFont.substr(0, 40) << (v.printFont.size() > 40 ? "..." : "") << ", "
        << v.printSize << ", " << v.printItalic << "}";
}

class SettingsMatrixTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = folder_.pathOf("program");
        std::filesystem::create_directory(program_);
        programFolder_ = program_ + "/";
        // The values a failed load must leave as they are.
        settings_.lineBreaksEndSentences = true;
        settings_.openDir = "/before/";
        settings_.printBold = true;
        settings_.printFont = "Before";
        settings_.printSize = 33;
        settings_.printItalic = true;
    }

    Values current() const {
        return {settings_.lineBreaksEndSentences,
                settings_.openDir,
                settings_.printBold,
                settings_.printFont,
                settings_.printSize,
                settings_.printItalic};
    }
    std::string settingsPath() const { return ::settingsPath(programFolder_); }
    void load() { loadSettings(programFolder_, programFolder_, settings_); }
    void save() { saveSettings(programFolder_, settings_); }

    // The error a settings operation raises, or "" when it raises none.
    template <typename F> std::string errorOf(F&& operation) {
        try {
            operation();
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.path(), settingsPath());
            return e.what();
        }
        return "";
    }

    HardeningFolder folder_;
    std::string program_;
    std::string programFolder_;
    Settings settings_;
};

TEST_F(SettingsMatrixTest, ASettingsFileThatIsAFolderIsNamedAndLeftAlone) {
    std::filesystem::create_directory(settingsPath());
    const Values before = current();
    const std::string expected = "Cannot write \"" + settingsPath() + "\": Is a directory";
    EXPECT_EQ(errorOf([this] { load(); }), expected);
    EXPECT_EQ(current(), before);
    EXPECT_EQ(errorOf([this] { save(); }), expected);
    EXPECT_TRUE(std::filesystem::is_directory(settingsPath()));
    EXPECT_EQ(namesIn(program_), std::vector<std::string>{"Proselyn.ini"});
}

TEST_F(SettingsMatrixTest, AMegabyteOnOneLineIsReadByTheRules) {
    const std::string megabyte(1u << 20, 'W');
    struct Case {
        const char* name;
        std::string bytes;
        Values expected; // "@" as the document folder stands for the program folder
    };
    const Case cases[] = {
        {"a megabyte of font name",
         "PrintFont=" + megabyte + "\r\nIsLBSentence=True\r\nPrintSize=12\r\n",
         {true, "@", false, megabyte, 12, false}},
        {"a megabyte without =",
         megabyte + "\r\nPrintBold=True\r\nPrintFont=Courier\r\nPrintSize=14\r\n",
         {false, "@", true, "Courier", 14, false}},
        {"a megabyte of digits",
         "PrintSize=" + std::string(1u << 20, '7') + "\n",
         {false, "@", false, "Arial", 10, false}},
    };
    for (const Case& c : cases) {
        folder_.write("program/Proselyn.ini", c.bytes);
        EXPECT_EQ(errorOf([this] { load(); }), "") << c.name;
        Values expected = c.expected;
        expected.openDir = programFolder_;
        EXPECT_EQ(current(), expected) << c.name;
        // What is saved reads back the same.
        EXPECT_EQ(errorOf([this] { save(); }), "") << c.name;
        settings_.printFont.clear();
        EXPECT_EQ(errorOf([this] { load(); }), "") << c.name;
        EXPECT_EQ(current(), expected) << c.name;
    }
}

TEST_F(SettingsMatrixTest, AGarbageSettingsFileGivesTheDefaultsAndIsKeptUntilSaved) {
    std::string garbage = binaryWithoutNul(50'000, 3);
    garbage[20'000] = '\0'; // nothing behind a NUL is read
    const struct {
        const char* name;
        std::string bytes;
        std::int32_t printSize;
    } cases[] = {
        {"a NUL before the size", garbage + "\r\nPrintSize=12\r\n", 10},
        {"no NUL", binaryWithoutNul(50'000, 4) + "\r\nPrintSize=12\r\n", 12},
    };
    for (const auto& c : cases) {
        folder_.write("program/Proselyn.ini", c.bytes);
        EXPECT_EQ(errorOf([this] { load(); }), "") << c.name;
        EXPECT_EQ(current(), (Values{false, programFolder_, false, "Arial", c.printSize, false}))
            << c.name;
        EXPECT_EQ(readBytes(settingsPath()), c.bytes) << c.name;
    }
}

// A program folder that turns read-only while the program runs: the settings cannot be saved,
// and the file that was there stays as it was.
TEST_F(SettingsMatrixTest, AProgramFolderThatTurnsReadOnlyKeepsTheSettingsFile) {
    SmallDisk disk(program_, 1 << 20);
    if (runsAsSuperuser() && !disk.available()) {
        GTEST_SKIP() << disk.skipReason();
    }
    ASSERT_EQ(errorOf([this] { load(); }), "");
    const std::string saved = readBytes(settingsPath());
    ASSERT_NE(saved, "");
    if (disk.available()) {
        ASSERT_TRUE(disk.turnReadOnly());
    } else {
        ::chmod(program_.c_str(), 0555);
    }
    settings_.printFont = "Courier";
    const std::string reason = disk.available() ? "Read-only file system" : "Permission denied";
    EXPECT_EQ(errorOf([this] { save(); }), "Cannot write \"" + settingsPath() + "\": " + reason);
    EXPECT_EQ(readBytes(settingsPath()), saved);
    EXPECT_EQ(namesIn(program_), std::vector<std::string>{"Proselyn.ini"});
}

TEST_F(SettingsMatrixTest, AFullDiskKeepsThePreviousSettingsFile) {
    SmallDisk disk(program_, 64 * 1024);
    if (!disk.available()) {
        GTEST_SKIP() << disk.skipReason();
    }
    ASSERT_EQ(errorOf([this] { load(); }), "");
    const std::string saved = readBytes(settingsPath());
    ASSERT_TRUE(disk.fillLeaving(0));

    settings_.printFont = "Courier";
    const std::string full = "Cannot write \"" + settingsPath() + "\": No space left on device";
    EXPECT_EQ(errorOf([this] { save(); }), full);
    EXPECT_EQ(readBytes(settingsPath()), saved);
    EXPECT_EQ(namesIn(program_), std::vector<std::string>{"Proselyn.ini"});

    // A first start on the full disk cannot make the file and leaves the values alone.
    std::filesystem::remove(settingsPath());
    ASSERT_TRUE(disk.fillLeaving(0)); // the removed file's room is taken too
    const Values before = current();
    EXPECT_EQ(errorOf([this] { load(); }), full);
    EXPECT_EQ(current(), before);
    EXPECT_TRUE(namesIn(program_).empty());

    // With room again, the settings are saved and read back.
    disk.unfill();
    EXPECT_EQ(errorOf([this] { save(); }), "");
    settings_.printFont.clear();
    EXPECT_EQ(errorOf([this] { load(); }), "");
    EXPECT_EQ(settings_.printFont, "Courier");
}

} // namespace
