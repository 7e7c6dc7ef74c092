/*
 * Holds the main window's settings as globals and carries them to and from the settings file.
 * LoadSettings and SaveSettings both go through a SettingsValues, so the text format stays out of
 * this code. ProgramFolder must be set before either is called, since the path is built from it.
 */
#include "app/Proselyn01.h"

#include "analysis/Proselyn_Funcs01.h"
#include "analysis/strtools.h"
#include "app/SettingsFile.h"

std::string OpenDir;
std::string PrintFont;
std::int32_t PrintSize = 0;
bool PrintBold = false;
bool PrintItalic = false;

std::string SettingsPath() {
    return ProgramFolder + std::string(SettingsFileName);
}

void LoadSettings(const std::function<void(bool)>& showIsLBSentence) {
    const std::string path = SettingsPath();
    if (!platform::FileExists(path)) {
        platform::WriteLines(path, DefaultSettingsLines(ProgramFolder, IsLBSentence));
    }
    WaitForFile(path, 5000);
    // Reading and parsing finish before the first global is assigned, so an exception here changes
    // none of them.
    const SettingsValues values = ParseSettings(platform::ReadLines(path), ProgramFolder);

    IsLBSentence = values.IsLBSentence;
    if (showIsLBSentence) {
        showIsLBSentence(IsLBSentence);
    }
    OpenDir = values.OpenDir;
    PrintBold = values.PrintBold;
    PrintFont = values.PrintFont;
    PrintItalic = values.PrintItalic;
    PrintSize = values.PrintSize;
}

void SaveSettings() {
    SettingsValues values;
    values.IsLBSentence = IsLBSentence;
    values.OpenDir = OpenDir;
    values.PrintBold = PrintBold;
    values.PrintFont = PrintFont;
    values.PrintItalic = PrintItalic;
    values.PrintSize = PrintSize;
    platform::WriteLines(SettingsPath(), SettingsLines(values));
}
