// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include "app/SettingsFile.h"
#include "system/TextFile.h"

// No separator is added, so programFolder must already end with one.
std::string settingsPath(const std::string& programFolder) {
    return programFolder + std::string(SettingsFileName);
}

void loadSettings(const std::string& programFolder, const std::string& documentFolder,
                  Settings& settings) {
    const std::string path = settingsPath(programFolder);
    if (!platform::fileExists(path)) {
        // Only the line-break option and the folder come from the caller; the other values are the
        // defaults of Settings.
        Settings fresh;
        fresh.lineBreaksEndSentences = settings.lineBreaksEndSentences;
        fresh.openDir = documentFolder;
        platform::writeLines(path, settingsLines(fresh));
    }
    // A file just created is read back too, so both cases go through the same parsing.
    settings = parseSettings(platform::readLines(path), documentFolder);
}

void saveSettings(const std::string& programFolder, const Settings& settings) {
    platform::writeLines(settingsPath(programFolder), settingsLines(settings));
}
