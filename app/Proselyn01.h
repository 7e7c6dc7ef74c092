#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The main window's unit. ProgramFolder and IsLBSentence, which the analysis reads as well,
// live in analysis/Proselyn_Funcs01.h.

// ---- settings (kept in "Proselyn.ini" in ProgramFolder) ------------------------------------
extern std::string OpenDir;    // the document folder
extern std::string PrintFont;  // printer font face
extern std::int32_t PrintSize; // printer font size in points
extern bool PrintBold;
extern bool PrintItalic;

// ProgramFolder + "Proselyn.ini".
std::string SettingsPath();

// Creates the settings file with its defaults when missing, waits for it, reads it and sets
// IsLBSentence, OpenDir, PrintBold, PrintFont, PrintItalic and PrintSize. showIsLBSentence
// receives the value read for IsLBSentence (the main window sets its check box with it).
// Raises platform::FileError when the file can be neither made nor read; the values are then
// left as they were.
void LoadSettings(const std::function<void(bool)>& showIsLBSentence = {});

// Replaces the settings file with the six settings lines; any other line goes.
void SaveSettings();
