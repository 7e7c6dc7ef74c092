// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <string>
#include <utility>
#include <vector>

class FileListBox;

// Whether the file at path is one the file list shows under "All Documents" (its name decides:
// a kind the program reads, not hidden). One rule for every way a document reaches the
// program: the list, a path given to the window, and printing from the command line.
bool isDocumentPath(const std::string& path);

// A choice of file types bound to a file list: choosing one gives the list its patterns as the
// mask and reads the list afresh.
class FileTypeFilter : public QComboBox {
    Q_OBJECT

public:
    // Pairs of the text shown and its ";"-separated patterns, in the order shown.
    using Filters = std::vector<std::pair<QString, std::string>>;

    explicit FileTypeFilter(QWidget* parent = nullptr);

    void setFilters(const Filters& filters);
    void setFileList(FileListBox* fileList);

    // The patterns of the chosen filter.
    std::string mask() const;

private:
    void applyFilter();

    Filters filters_;
    FileListBox* fileList_ = nullptr;
};
