#include "app/Proselyn01.h"
#include "app/SettingsFile.h"

#include "analysis/Proselyn_Funcs01.h"
#include "platform/core/FileError.h"
#include "platform/core/TextFile.h"

#include "../platform_qt/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Each test gets its own program folder and the variables as they stand before FormCreate.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        ProgramFolder = folder_.path() + "/";
        IsLBSentence = true;
        OpenDir = ProgramFolder;
        PrintFont.clear();
        PrintSize = 0;
        PrintBold = false;
        PrintItalic = false;
    }

    std::string Path() const { return ProgramFolder + "Proselyn.ini"; }
    void WriteFile(const std::string& bytes) const { platform::WriteText(Path(), bytes); }
    std::string FileBytes() const { return platform::ReadFileBytes(Path()); }

    TempFolder folder_;
};

struct Read {
    bool isLBSentence;
    std::string openDir; // "@" stands for the program folder
    bool printBold;
    std::string printFont;
    std::int32_t printSize;
    bool printItalic;
};

TEST_F(SettingsTest, ReadsEachKeyByItsRule) {
    const std::string docs = folder_.file("docs"); // exists, no trailing slash
    std::filesystem::create_directory(docs);
    const std::string gone = folder_.file("gone");

    struct Case {
        const char* name;
        std::string content;
        Read expected;
    };
    const Case cases[] = {
        {"flag in another case", "IsLBSentence=true\r\n", {false, "@", false, "Arial", 10, false}},
        {"key in another case", "isLBsentence=True\r\n", {true, "@", false, "Arial", 10, false}},
        {"first of two lines",
         "PrintFont=Courier\r\nPrintFont=Times\r\n",
         {false, "@", false, "Courier", 10, false}},
        {"size 0", "PrintSize=0\r\n", {false, "@", false, "Arial", 10, false}},
        {"size -3", "PrintSize=-3\r\n", {false, "@", false, "Arial", 10, false}},
        {"size abc", "PrintSize=abc\r\n", {false, "@", false, "Arial", 10, false}},
        {"size 12", "PrintSize=12\r\n", {false, "@", false, "Arial", 12, false}},
        {"blanks around the key", "PrintSize = 12\r\n", {false, "@", false, "Arial", 10, false}},
        {"size beyond 32 bits",
         "PrintSize=4294967308\r\n",
         {false, "@", false, "Arial", 10, false}},
        {"deleted folder", "OpenDir=" + gone + "\r\n", {false, "@", false, "Arial", 10, false}},
        {"folder without slash",
         "OpenDir=" + docs + "\r\n",
         {false, docs, false, "Arial", 10, false}},
        {"empty font", "PrintFont=\r\n", {false, "@", false, "Arial", 10, false}},
        {"font with blanks",
         "PrintFont=Times New Roman\r\n",
         {false, "@", false, "Times New Roman", 10, false}},
        {"LF-only lines",
         "IsLBSentence=True\nPrintBold=True\nPrintItalic=True\nPrintSize=14\n",
         {true, "@", true, "Arial", 14, true}},
        {"lone CR lines",
         "PrintBold=True\rPrintItalic=False\r",
         {false, "@", true, "Arial", 10, false}},
        {"empty file", "", {false, "@", false, "Arial", 10, false}},
        {"comments and junk",
         "; comment\r\nPrintBold\r\n=True\r\nPrintItalic=True \r\n",
         {false, "@", false, "Arial", 10, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.content);
        std::optional<bool> shown;
        LoadSettings([&](bool value) { shown = value; });

        const std::string openDir = c.expected.openDir == "@" ? ProgramFolder : c.expected.openDir;
        EXPECT_EQ(IsLBSentence, c.expected.isLBSentence);
        EXPECT_EQ(shown, c.expected.isLBSentence);
        EXPECT_EQ(OpenDir, openDir);
        EXPECT_EQ(PrintBold, c.expected.printBold);
        EXPECT_EQ(PrintFont, c.expected.printFont);
        EXPECT_EQ(PrintSize, c.expected.printSize);
        EXPECT_EQ(PrintItalic, c.expected.printItalic);
    }
}

TEST_F(SettingsTest, AMissingFileIsCreatedWithTheSixDefaultLines) {
    LoadSettings();
    EXPECT_EQ(FileBytes(), "IsLBSentence=True\r\n"
                           "OpenDir=" +
                               ProgramFolder +
                               "\r\n"
                               "PrintBold=False\r\n"
                               "PrintFont=Arial\r\n"
                               "PrintItalic=False\r\n"
                               "PrintSize=10\r\n");
    EXPECT_TRUE(IsLBSentence);
    EXPECT_EQ(OpenDir, ProgramFolder);
    EXPECT_EQ(PrintFont, "Arial");
    EXPECT_EQ(PrintSize, 10);
    EXPECT_FALSE(PrintBold);
    EXPECT_FALSE(PrintItalic);
}

TEST_F(SettingsTest, SavingWritesTheSixLinesSortedAndDropsEverythingElse) {
    WriteFile("FormLeft=5\r\nZebra=1\r\nadded by hand\r\nIsLBSentence=True\r\n");
    IsLBSentence = false;
    OpenDir = "/srv/texts/";
    PrintBold = true;
    PrintFont = "Times New Roman";
    PrintItalic = false;
    PrintSize = -2;
    SaveSettings();
    EXPECT_EQ(FileBytes(), "IsLBSentence=False\r\n"
                           "OpenDir=/srv/texts/\r\n"
                           "PrintBold=True\r\n"
                           "PrintFont=Times New Roman\r\n"
                           "PrintItalic=False\r\n"
                           "PrintSize=-2\r\n");
}

TEST_F(SettingsTest, AFileThatCannotBeMadeFailsAndLeavesTheValues) {
    ProgramFolder = folder_.file("missing") + "/";
    OpenDir = "/before/";
    PrintFont = "Before";
    EXPECT_THROW(LoadSettings(), platform::FileError);
    EXPECT_EQ(OpenDir, "/before/");
    EXPECT_EQ(PrintFont, "Before");
    EXPECT_THROW(SaveSettings(), platform::FileError);
}

TEST(ReadInt32, AcceptsSignedDecimalIntegersThatFit) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"12", 12},
        {"-12", -12},
        {"+7", 7},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadInt32(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
