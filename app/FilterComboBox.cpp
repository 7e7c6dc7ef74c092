/*
 * Keeps the entries' patterns in the same order as the box's items, so the current index finds the
 * mask that a change of choice passes to the file list.
 */
#include "app/FilterComboBox.h"

#include "app/FileListBox.h"

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &TFilterComboBox::ApplyFilter);
}

void TFilterComboBox::SetFilters(const Filters& filters) {
    filters_ = filters;
    // Refilling moves the index; with signals blocked, ApplyFilter() does not run and the list
    // keeps its mask.
    const QSignalBlocker quiet(this);
    clear();
    for (const auto& [text, patterns] : filters_) {
        addItem(text);
    }
    setCurrentIndex(filters_.empty() ? -1 : 0);
}

void TFilterComboBox::SetFileList(TFileListBox* fileList) {
    fileList_ = fileList;
}

std::string TFilterComboBox::Mask() const {
    const int index = currentIndex();
    if (index < 0 || index >= static_cast<int>(filters_.size())) {
        return {};
    }
    return filters_[static_cast<std::size_t>(index)].second;
}

void TFilterComboBox::ApplyFilter() {
    if (fileList_ != nullptr && currentIndex() >= 0) {
        fileList_->SetMask(Mask());
    }
}
