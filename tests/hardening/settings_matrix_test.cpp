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
#include "RunAsUser.h"
#include "SmallDisk.h"
#include "analysis/Proselyn_Funcs01.h"
#include "app/Proselyn01.h"
#include "platform/core/FileError.h"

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

Values Current() {
    return {IsLBSentence, OpenDir, PrintBold, PrintFont, PrintSize, PrintItalic};
}

class SettingsMatrixTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = folder_.PathOf("program");
        std::filesystem::create_directory(program_);
        ProgramFolder = program_ + "/";
        // The values a failed load must leave as they are.
        IsLBSentence = true;
        OpenDir = "/before/";
        PrintBold = true;
        PrintFont = "Before";
        PrintSize = 33;
        PrintItalic = true;
    }

    // The error a settings operation raises, or "" when it raises none.
    template <typename F> std::string ErrorOf(F&& operation) {
        try {
            operation();
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.path(), SettingsPath());
            return e.what();
        }
        return "";
    }

    HardeningFolder folder_;
    std::string program_;
};

TEST_F(SettingsMatrixTest, ASettingsFileThatIsAFolderIsNamedAndLeftAlone) {
    std::filesystem::create_directory(SettingsPath());
    const Values before = Current();
    const std::string expected = "Cannot write \"" + SettingsPath() + "\": Is a directory";
    EXPECT_EQ(ErrorOf([] { LoadSettings(); }), expected);
    EXPECT_EQ(Current(), before);
    EXPECT_EQ(ErrorOf([] { SaveSettings(); }), expected);
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
    EXPECT_EQ(NamesIn(program_), std::vector<std::string>{"Proselyn.ini"});
}

TEST_F(SettingsMatrixTest, AMegabyteOnOneLineIsReadByTheRules) {
    const std::string megabyte(1u << 20, 'W');
    struct Case {
        const char* name;
        std::string bytes;
        Values expected; // "@" as OpenDir stands for the program folder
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
        folder_.Write("program/Proselyn.ini", c.bytes);
        EXPECT_EQ(ErrorOf([] { LoadSettings(); }), "") << c.name;
        Values expected = c.expected;
        expected.openDir = ProgramFolder;
        EXPECT_EQ(Current(), expected) << c.name;
        // What is saved reads back the same.
        EXPECT_EQ(ErrorOf([] { SaveSettings(); }), "") << c.name;
        PrintFont.clear();
        EXPECT_EQ(ErrorOf([] { LoadSettings(); }), "") << c.name;
        EXPECT_EQ(Current(), expected) << c.name;
    }
}

TEST_F(SettingsMatrixTest, AGarbageSettingsFileGivesTheDefaultsAndIsKeptUntilSaved) {
    std::string garbage = BinaryWithoutNul(50'000, 3);
    garbage[20'000] = '\0'; // nothing behind a NUL is read
    const struct {
        const char* name;
        std::string bytes;
        std::int32_t printSize;
    } cases[] = {
        {"a NUL before the size", garbage + "\r\nPrintSize=12\r\n", 10},
        {"no NUL", BinaryWithoutNul(50'000, 4) + "\r\nPrintSize=12\r\n", 12},
    };
    for (const auto& c : cases) {
        folder_.Write("program/Proselyn.ini", c.bytes);
        EXPECT_EQ(ErrorOf([] { LoadSettings(); }), "") << c.name;
        EXPECT_EQ(Current(), (Values{false, ProgramFolder, false, "Arial", c.printSize, false}))
            << c.name;
        EXPECT_EQ(ReadBytes(SettingsPath()), c.bytes) << c.name;
    }
}

// A program folder that turns read-only while the program runs: the settings cannot be saved,
// and the file that was there stays as it was.
TEST_F(SettingsMatrixTest, AProgramFolderThatTurnsReadOnlyKeepsTheSettingsFile) {
    SmallDisk disk(program_, 1 << 20);
    if (RunsAsSuperuser() && !disk.Available()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    ASSERT_EQ(ErrorOf([] { LoadSettings(); }), "");
    const std::string saved = ReadBytes(SettingsPath());
    ASSERT_NE(saved, "");
    if (disk.Available()) {
        ASSERT_TRUE(disk.TurnReadOnly());
    } else {
        ::chmod(program_.c_str(), 0555);
    }
    PrintFont = "Courier";
    const std::string reason = disk.Available() ? "Read-only file system" : "Permission denied";
    EXPECT_EQ(ErrorOf([] { SaveSettings(); }),
              "Cannot write \"" + SettingsPath() + "\": " + reason);
    EXPECT_EQ(ReadBytes(SettingsPath()), saved);
    EXPECT_EQ(NamesIn(program_), std::vector<std::string>{"Proselyn.ini"});
}

TEST_F(SettingsMatrixTest, AFullDiskKeepsThePreviousSettingsFile) {
    SmallDisk disk(program_, 64 * 1024);
    if (!disk.Available()) {
        GTEST_SKIP() << disk.SkipReason();
    }
    ASSERT_EQ(ErrorOf([] { LoadSettings(); }), "");
    const std::string saved = ReadBytes(SettingsPath());
    ASSERT_TRUE(disk.FillLeaving(0));

    PrintFont = "Courier";
    const std::string full = "Cannot write \"" + SettingsPath() + "\": No space left on device";
    EXPECT_EQ(ErrorOf([] { SaveSettings(); }), full);
    EXPECT_EQ(ReadBytes(SettingsPath()), saved);
    EXPECT_EQ(NamesIn(program_), std::vector<std::string>{"Proselyn.ini"});

    // A first start on the full disk cannot make the file and leaves the values alone.
    std::filesystem::remove(SettingsPath());
    ASSERT_TRUE(disk.FillLeaving(0)); // the removed file's room is taken too
    const Values before = Current();
    EXPECT_EQ(ErrorOf([] { LoadSettings(); }), full);
    EXPECT_EQ(Current(), before);
    EXPECT_TRUE(NamesIn(program_).empty());

    // With room again, the settings are saved and read back.
    disk.Unfill();
    EXPECT_EQ(ErrorOf([] { SaveSettings(); }), "");
    PrintFont.clear();
    EXPECT_EQ(ErrorOf([] { LoadSettings(); }), "");
    EXPECT_EQ(PrintFont, "Courier");
}

} // namespace
