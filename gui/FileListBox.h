// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

#include <string>
#include <string_view>
#include <vector>

// The file list of the main window: the names of the documents in one folder that match a
// ";"-separated mask. Folders and paths are the file system's own bytes.

// The names in folder that match any pattern of mask, each pattern searched on its own, so a
// name that two patterns match is there twice. Patterns follow the shell's rules (*, ?, [...])
// without regard to case. Only regular files count (a link to one too); hidden (dot) files and
// folders are left out. Sorted without regard to case (platform::SortNoCase's order), names
// equal but for case by their bytes. A folder
// that is missing or cannot be read gives no names.
std::vector<std::string> listMatchingFiles(const std::string& folder, std::string_view mask);
// Whether listMatchingFiles lists a regular file of this name (no folder part): not hidden,
// matched by a pattern of mask.
bool isListedName(const std::string& name, std::string_view mask);

// Each entry shows its name with control characters made visible (shownFileName); nameAt gives
// the name's bytes.
class FileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);

    const std::string& mask() const { return mask_; }
    void setMask(const std::string& mask); // reads the list afresh

    const std::string& directory() const { return directory_; }
    void setDirectory(const std::string& folder); // reads the list afresh, even when unchanged

    void refresh(); // reads the list of the folder afresh

    // The name of entry row as it stands in the folder.
    std::string nameAt(int row) const;
    // Folder and name of the selected entry joined by one "/"; empty when none is selected.
    std::string fileName() const;

signals:
    // The user picked an entry, by mouse or keyboard, also the one already selected.
    void fileClicked();
    // setDirectory was called (the folder may be the same as before).
    void directoryChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::string mask_ = "*.*";
    std::string directory_;
};
