#pragma once

#include <functional>
#include <optional>
#include <string>

// The system's folder browser, driven through a settings record as the main window uses it:
// set DialogTitle and Folder, call BrowseForFolder, and on true read Folder.
struct TBrowseForFolderDialog {
    std::string Folder;      // in: folder to open on (may be empty); out: chosen, ending in "/"
    std::string DialogTitle; // shown as the dialog's title
};

extern TBrowseForFolderDialog BrowseForFolderDialog;

// true when the user chose a folder (Folder then ends in "/"); false and an empty Folder when
// the user cancelled.
bool BrowseForFolder();

// The dialog itself: opened on startFolder (empty: the dialog's own default) with the title;
// the chosen folder, or nullopt when cancelled. Tests answer it in place of a real dialog.
using FolderPicker = std::function<std::optional<std::string>(const std::string& startFolder,
                                                              const std::string& title)>;
FolderPicker SetFolderPicker(FolderPicker picker); // empty: the real dialog; returns the previous
