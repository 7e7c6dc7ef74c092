// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"
#include "app/SettingsFile.h"

#include "system/DecimalNumber.h"
#include "system/FileError.h"
#include "system/StringList.h"
#include "system/TextFile.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Each test gets its own program folder and the values as they stand before the main window
// reads its settings.
class SettingsTest : public ::testing::Test {
protected:
    // The blank font and size 0 make the loader prove itself. Cases without a usable PrintFont or
    // PrintSize line expect Arial and 10, and with these starting values that result can only come
    // from loadSettings, not from what a fresh Settings already holds.
    SettingsTest() {
        settings.openDir = programFolder;
        settings.printFont.clear();
        settings.printSize = 0;
    }

    // The name is joined on directly, so this relies on programFolder ending in a slash.
    std::string path() const { return programFolder + "Proselyn.ini"; }
    void writeFile(const std::string& bytes) const { platform::writeText(path(), bytes); }
    std::string fileBytes() const { return platform::readFileBytes(path()); }

    // Must stay declared before programFolder: members are initialised in declaration order, and
    // programFolder is built from folder_.path().
    TempFolder folder_;
    const std::string programFolder = folder_.path() + "/";
    Settings settings;
};

// What one file content should load as. Rows fill it by position, and printSize comes before
// printItalic here, unlike the order of the lines in a saved file.
struct Read {
    bool isLBSentence;
    std::string openDir; // "@" stands for the program folder
    bool printBold;
    std::string printFont;
    std::int32_t printSize;
    bool printItalic;
};

// Keys match in any case, but a flag is on only for the exact value True: "isLBsentence=True"
// reads as true, "IsLBSentence=true" as false. A flag whose line is absent from an existing file
// also reads as false.
TEST_F(SettingsTest, ReadsEachKeyByItsRule) {
    const std::string docs = folder_.file("docs"); // exists, no trailing slash
    // The folder has to exist, because an OpenDir that doesn't is replaced by the program folder,
    // as the row with gone shows; gone is only a name and is never created. The path of docs comes
    // back as written, with no slash added.
    std::filesystem::create_directory(docs);
    const std::string gone = folder_.file("gone");

    struct Case {
        const char* name;
        std::string content;
        Read expected;
    };
    // An unusable value gives the default, not an error. 4294967308 is 2^32 + 12, so a reader that
    // kept only the low 32 bits would return a believable 12 instead of 10. Blanks are not
    // trimmed: "PrintSize " is a different key, and "True " is not True. With a repeated key the
    // first line counts.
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
    // The same settings object runs through all rows without a reset, so each load must overwrite
    // what the row before left. After "size 12" the next row expects 10 again, which fails if a
    // missing key merely leaves the old value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        loadSettings(programFolder, programFolder, settings);

        const std::string openDir = c.expected.openDir == "@" ? programFolder : c.expected.openDir;
        EXPECT_EQ(settings.lineBreaksEndSentences, c.expected.isLBSentence);
        EXPECT_EQ(settings.openDir, openDir);
        EXPECT_EQ(settings.printBold, c.expected.printBold);
        EXPECT_EQ(settings.printFont, c.expected.printFont);
        EXPECT_EQ(settings.printSize, c.expected.printSize);
        EXPECT_EQ(settings.printItalic, c.expected.printItalic);
    }
}

TEST_F(SettingsTest, AMissingFileIsCreatedWithTheSixDefaultLines) {
    // No file has been written in this test, so the load itself creates it and fills settings with
    // the same values. Line breaks end sentences here, whereas an existing file without that line
    // turns the flag off.
    loadSettings(programFolder, programFolder, settings);
    EXPECT_EQ(fileBytes(), "IsLBSentence=True\r\n"
                           "OpenDir=" +
                               programFolder +
                               "\r\n"
                               "PrintBold=False\r\n"
                               "PrintFont=Arial\r\n"
                               "PrintItalic=False\r\n"
                               "PrintSize=10\r\n");
    EXPECT_TRUE(settings.lineBreaksEndSentences);
    EXPECT_EQ(settings.openDir, programFolder);
    EXPECT_EQ(settings.printFont, "Arial");
    EXPECT_EQ(settings.printSize, 10);
    EXPECT_FALSE(settings.printBold);
    EXPECT_FALSE(settings.printItalic);
}

// The files the previous version of the program wrote (at its first start, and when closed
// after changes), read by this one as the values they hold and written back to the same bytes,
// so that a file this version writes reads the same in the previous one.
TEST_F(SettingsTest, FilesOfThePreviousVersionReadAndWriteByteForByte) {
    // Only the folder is set, so the other values compared with first-start.ini are the defaults
    // of Settings. Changing one of those defaults breaks this case.
    Settings firstStart;
    firstStart.openDir = "/home/ann/Documents/";

    Settings closedClassic;
    closedClassic.lineBreaksEndSentences = false;
    closedClassic.openDir = "/srv/texts/";
    closedClassic.printBold = true;
    closedClassic.printFont = "Times New Roman";
    closedClassic.printSize = 12;
    // The order is height, left, top, width, screen width. Left may be negative, and an unknown
    // screen width writes no line, which the byte comparison below depends on.
    closedClassic.window = {300, -50, 20, 400, std::nullopt};

    Settings closedStandard;
    closedStandard.openDir = "/home/zo\xc3\xab/Texte/";
    closedStandard.printFont = "Caf\xc3\xa9 Sans";
    closedStandard.printSize = 9;
    closedStandard.printItalic = true;
    closedStandard.wordList = WordListKind::Standard;
    closedStandard.window = {590, 120, 80, 812, std::nullopt};

    Settings closedGreek;
    closedGreek.openDir = "/home/ann/";
    closedGreek.printFont = "\xce\x93\xcf\x81\xce\xb1\xce\xbc\xce\xbc\xce\xb1";
    closedGreek.window = {480, 0, 0, 640, std::nullopt};

    // Holds a reference, so the Settings objects above must outlive the array.
    struct Case {
        const char* file;
        const Settings& expected;
    };
    const Case cases[] = {
        {"first-start.ini", firstStart},
        {"closed-classic.ini", closedClassic},
        {"closed-standard-cp1252-font.ini", closedStandard},
        {"closed-greek-font.ini", closedGreek},
    };
    // Stands in for the disk check, so the result doesn't depend on which folders the test machine
    // has. Without it a folder such as /srv/texts/ could be replaced by the fallback
    // "/elsewhere/", which differs from each expected folder and would fail the comparison.
    const auto everyFolderExists = [](const std::string&) { return true; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string fixture = std::string(SETTINGS_FIXTURES) + "/" + c.file;
        EXPECT_EQ(parseSettings(platform::readLines(fixture), "/elsewhere/", everyFolderExists),
                  c.expected);
        // Writes into the temporary program folder, leaving the fixture untouched. The values
        // saved are the expected ones, just shown equal to the parsed ones, so the two checks
        // together cover the full round trip.
        saveSettings(programFolder, c.expected);
        EXPECT_EQ(fileBytes(), platform::readFileBytes(fixture));
    }
}

// The font family is UTF-8 in the program and Windows-1252 in the file wherever that can hold
// it whole; any other family stays UTF-8 in the file, so that it never comes back as question
// marks.
TEST_F(SettingsTest, TheFontFamilyIsWindows1252InTheFileWhereItCanBe) {
    struct Case {
        std::string family;
        std::string line;
    };
    // é is C3 A9 in UTF-8 and the single byte E9 in Windows-1252. The last row is the family "Ã©",
    // whose Windows-1252 bytes are C3 A9, the same as UTF-8 for é. Reading is still unambiguous: é
    // would have been written as E9, so C3 A9 in a file must mean "Ã©". The Greek bytes decode to
    // characters Windows-1252 lacks, so they are kept as UTF-8.
    const Case cases[] = {
        {"Arial", "PrintFont=Arial"},
        {"Caf\xc3\xa9 Sans", "PrintFont=Caf\xe9 Sans"},
        {"\xe2\x80\x9eQuoted\xe2\x80\x9c", "PrintFont=\x84Quoted\x93"},
        {"Noto Sans \xe6\x97\xa5\xe6\x9c\xac", "PrintFont=Noto Sans \xe6\x97\xa5\xe6\x9c\xac"},
        {"\xce\x93\xce\xb1\xce\xbc\xce\xb1", "PrintFont=\xce\x93\xce\xb1\xce\xbc\xce\xb1"},
        // Windows-1252 bytes that happen to be UTF-8 for a character Windows-1252 has.
        {"\xc3\x83\xc2\xa9", "PrintFont=\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Settings values;
        values.printFont = c.family;
        const platform::Lines lines = settingsLines(values);
        // "PrintFont=" has ten characters, so substr(10) leaves the value alone.
        EXPECT_EQ(platform::valueOf(lines, "PrintFont"), c.line.substr(10));
        EXPECT_EQ(parseSettings({c.line}, programFolder).printFont, c.family);
    }
}

TEST_F(SettingsTest, EachWindowBoundIsKeptOnlyAsA32BitInteger) {
    // 4294967936 is 2^32 + 640, which must not be cut down to 640. The valid FormWidth=640 after
    // it doesn't help either: the first line of a key decides, even when its value is unusable, so
    // the width stays unknown.
    const Settings values = parseSettings({"formheight=480", "FormLeft=-2147483648", "FormTop=abc",
                                           "FormWidth=4294967936", "FormWidth=640"},
                                          programFolder);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit a 32-bit
    // int before the minus sign is applied.
    EXPECT_EQ(values.window,
              (WindowBounds{480, -2147483647 - 1, std::nullopt, std::nullopt, std::nullopt}));

    // Only the bounds that are known are written.
    Settings leftOnly;
    // Bounds are independent of each other. With the height unknown, FormLeft is the first line in
    // sorted order, and no placeholder is written for the others.
    leftOnly.window.left = 7;
    EXPECT_EQ(settingsLines(leftOnly).front(), "FormLeft=7");
}

TEST_F(SettingsTest, TheScreenWidthOfTheBoundsSortsAmongThemAndIsKeptOnlyWhenKnown) {
    Settings saved;
    saved.window = {600, 40, 30, 900, 1920};
    const platform::Lines lines = settingsLines(saved);
    // Only the first five lines are compared, since the six general settings sort after the Form
    // keys.
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 5),
              (platform::Lines{"FormHeight=600", "FormLeft=40", "FormScreenWidth=1920",
                               "FormTop=30", "FormWidth=900"}));
    EXPECT_EQ(parseSettings(lines, programFolder).window, saved.window);
    // A file of an earlier release has none, and writes none back.
    const Settings old = parseSettings({"FormHeight=600", "FormWidth=900"}, programFolder);
    EXPECT_EQ(old.window.screenWidth, std::nullopt);
    EXPECT_EQ(settingsLines(old).front(), "FormHeight=600");
    // FormWidth directly follows FormHeight, so left, screen width and top were skipped, not
    // written as 0.
    EXPECT_EQ(settingsLines(old)[1], "FormWidth=900");
}

TEST_F(SettingsTest, SavingWritesTheSixLinesSortedAndDropsEverythingElse) {
    // The old content is never loaded here. Saving builds the file from settings alone, so even
    // FormLeft, a key the program knows, disappears because settings.window has no left bound.
    writeFile("FormLeft=5\r\nZebra=1\r\nadded by hand\r\nIsLBSentence=True\r\n");
    settings.lineBreaksEndSentences = false;
    settings.openDir = "/srv/texts/";
    settings.printBold = true;
    settings.printFont = "Times New Roman";
    settings.printItalic = false;
    // Sizes are checked on reading, not on writing: -2 is saved as it stands, while a file with
    // PrintSize=-3 loads as 10.
    settings.printSize = -2;
    saveSettings(programFolder, settings);
    EXPECT_EQ(fileBytes(), "IsLBSentence=False\r\n"
                           "OpenDir=/srv/texts/\r\n"
                           "PrintBold=True\r\n"
                           "PrintFont=Times New Roman\r\n"
                           "PrintItalic=False\r\n"
                           "PrintSize=-2\r\n");
}

TEST_F(SettingsTest, TheStandardWordListIsKeptOnlyWhenChosen) {
    struct Case {
        const char* content;
        WordListKind expected;
    };
    // The key matches in any case, the value only as exactly "Standard". Everything else,
    // including an empty value, means Classic. The Classic rows after a Standard one also show
    // that a load resets the earlier choice.
    const Case cases[] = {
        {"IsLBSentence=True\r\nPrintSize=12\r\n", WordListKind::Classic}, // from before the choice
        {"WordList=Standard\r\n", WordListKind::Standard},
        {"wordlist=Standard\r\n", WordListKind::Standard},
        {"WordList=standard\r\n", WordListKind::Classic},
        {"WordList=Classic\r\n", WordListKind::Classic},
        {"WordList=\r\n", WordListKind::Classic},
    };
    for (const Case& c : cases) {
        writeFile(c.content);
        loadSettings(programFolder, programFolder, settings);
        EXPECT_EQ(settings.wordList, c.expected) << c.content;
    }

    // Drops what the last row loaded and the blank font and zero size from the constructor, so the
    // size of 10 expected below is the default of Settings.
    settings = {};
    settings.openDir = "/srv/texts/";
    settings.printFont = "Arial";
    settings.wordList = WordListKind::Standard;
    saveSettings(programFolder, settings);
    EXPECT_EQ(fileBytes(), "IsLBSentence=True\r\n"
                           "OpenDir=/srv/texts/\r\n"
                           "PrintBold=False\r\n"
                           "PrintFont=Arial\r\n"
                           "PrintItalic=False\r\n"
                           "PrintSize=10\r\n"
                           "WordList=Standard\r\n");
    loadSettings(programFolder, programFolder, settings);
    EXPECT_EQ(settings.wordList, WordListKind::Standard);

    // Back to classic: the file is the six lines again.
    settings.wordList = WordListKind::Classic;
    // Classic is stored as the absence of the line, so a file without WordList and one set back to
    // Classic read the same.
    saveSettings(programFolder, settings);
    EXPECT_EQ(fileBytes().find("WordList"), std::string::npos);
}

TEST_F(SettingsTest, TheTargetGradeIsKeptOnlyWhenMovedOffTheDefault) {
    struct Case {
        const char* content;
        double expected;
    };
    // Accepted grades run from 0 to 30, both ends included, with a point as the decimal mark and
    // no blanks. A grade outside the range falls back to 9 and is not clamped: 30.5 gives 9, not
    // 30. The text "nan" is refused as well.
    const Case cases[] = {
        {"IsLBSentence=True\r\nPrintSize=12\r\n", 9.0}, // from before the choice
        {"TargetGrade=12\r\n", 12.0},
        {"targetgrade=7.5\r\n", 7.5},
        {"TargetGrade=0\r\n", 0.0},
        {"TargetGrade=30\r\n", 30.0},
        {"TargetGrade=-1\r\n", 9.0},
        {"TargetGrade=30.5\r\n", 9.0},
        {"TargetGrade=7,5\r\n", 9.0},
        {"TargetGrade= 8\r\n", 9.0},
        {"TargetGrade=nan\r\n", 9.0},
        {"TargetGrade=\r\n", 9.0},
    };
    for (const Case& c : cases) {
        writeFile(c.content);
        loadSettings(programFolder, programFolder, settings);
        // Exact comparison of doubles works because the grades used, such as 7.5 and 12, have
        // exact binary forms. A row with 7.1 would depend on how the text is rounded.
        EXPECT_EQ(settings.targetGrade, c.expected) << c.content;
    }

    settings = {};
    settings.openDir = "/srv/texts/";
    settings.targetGrade = 10.5;
    saveSettings(programFolder, settings);
    EXPECT_EQ(fileBytes(), "IsLBSentence=True\r\n"
                           "OpenDir=/srv/texts/\r\n"
                           "PrintBold=False\r\n"
                           "PrintFont=Arial\r\n"
                           "PrintItalic=False\r\n"
                           "PrintSize=10\r\n"
                           "TargetGrade=10.5\r\n");
    // Overwritten first so that the 10.5 checked after the load must have come from the file.
    settings.targetGrade = 0;
    loadSettings(programFolder, programFolder, settings);
    EXPECT_EQ(settings.targetGrade, 10.5);

    settings.targetGrade = 9.0;
    saveSettings(programFolder, settings);
    EXPECT_EQ(fileBytes().find("TargetGrade"), std::string::npos);
}

TEST_F(SettingsTest, AFileThatCannotBeMadeFailsAndLeavesTheValues) {
    // This folder is never created, so the settings file can neither be read nor made in it.
    const std::string missing = folder_.file("missing") + "/";
    settings.openDir = "/before/";
    settings.printFont = "Before";
    // The load must throw before it assigns anything. A caller that catches the FileError can then
    // go on with the values it had, as the next two checks confirm.
    EXPECT_THROW(loadSettings(missing, missing, settings), platform::FileError);
    EXPECT_EQ(settings.openDir, "/before/");
    EXPECT_EQ(settings.printFont, "Before");
    EXPECT_THROW(saveSettings(missing, settings), platform::FileError);
}

TEST(readInt32, AcceptsSignedDecimalIntegersThatFit) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The whole text has to be one number: at most one sign, no blanks, and no partial reading, so
    // "1e3" is not 1 and "0x10" is not 0. Both ends of the 32-bit range are accepted, and
    // 2147483648, one past the top, gives no value. The optional keeps a real 0 apart from a
    // failure.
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
        // The quotes make leading and trailing blanks, and the empty text, visible in a failure
        // message.
        EXPECT_EQ(platform::readInt32(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
