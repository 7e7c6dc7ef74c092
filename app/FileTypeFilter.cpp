// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileTypeFilter.h"

#include "formats/DocumentKinds.h"
#include "gui/FileListBox.h"

#include <filesystem>

bool isDocumentPath(const std::string& path) {
    return isListedName(std::filesystem::path(path).filename().string(), allDocumentsMask());
}

FileTypeFilter::FileTypeFilter(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &FileTypeFilter::applyFilter);
    // The closed box keeps its designed width, which cuts the longest entry: its tooltip says
    // the whole of it.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

void FileTypeFilter::setFilters(const Filters& filters) {
    filters_ = filters;
    // Blocked until the end of the function: clear() and the first addItem() change the index, and
    // each change would reread the list.
    const QSignalBlocker quiet(this);
    clear();
    for (const auto& [text, patterns] : filters_) {
        addItem(text);
        setItemData(count() - 1, text, Qt::ToolTipRole);
    }
    setCurrentIndex(filters_.empty() ? -1 : 0);
    // The blocked signal did not reach the tooltip's slot, so the tooltip is set here. The list's
    // mask is likewise left as it was.
    setToolTip(currentText());
}

void FileTypeFilter::setFileList(FileListBox* fileList) {
    // Only remembers the list; its mask changes at the next change of index.
    fileList_ = fileList;
}

std::string FileTypeFilter::mask() const {
    const int index = currentIndex();
    // No choice is index -1, which gives an empty mask.
    if (index < 0 || index >= static_cast<int>(filters_.size())) {
        return {};
    }
    return filters_[static_cast<std::size_t>(index)].second;
}

void FileTypeFilter::applyFilter() {
    if (fileList_ != nullptr && currentIndex() >= 0) {
        fileList_->setMask(mask());
    }
}
