// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FileListBox.h"

#include "gui/ShownName.h"
#include "system/Collation.h"

#include <QMouseEvent>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include <fnmatch.h>

namespace {

std::vector<std::string> patternsOf(std::string_view mask) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    while (start <= mask.size()) {
        const std::size_t end = std::min(mask.find(';', start), mask.size());
        const std::string_view pattern = mask.substr(start, end - start);
        if (!pattern.empty()) {
            patterns.emplace_back(pattern);
        }
        start = end + 1;
    }
    return patterns;
}

bool matchesPattern(const std::string& pattern, const std::string& name) {
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

// Names are UTF-8 nearly always; the collator sorts the rare other name by its well-formed part.
void sortNoCase(std::vector<std::string>& names) {
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Names equal but for case go by their bytes, so the list reads the same on every file
    // system, and the copies of one name that two patterns added stay side by side.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byCase = platform::compareNoCase(names[a], names[b]);
        return byCase != 0 ? byCase < 0 : names[a] < names[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const std::size_t i : order) {
        sorted.push_back(std::move(names[i]));
    }
    names = std::move(sorted);
}

} // namespace

std::vector<std::string> listMatchingFiles(const std::string& folder, std::string_view mask) {
    const std::vector<std::string> patterns = patternsOf(mask);
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return names;
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        std::error_code statusError;
        if (name.empty() || name.front() == '.' || !entry.is_regular_file(statusError)) {
            continue;
        }
        for (const std::string& pattern : patterns) {
            if (matchesPattern(pattern, name)) {
                names.push_back(name);
            }
        }
    }
    sortNoCase(names);
    return names;
}

bool isListedName(const std::string& name, std::string_view mask) {
    if (name.empty() || name.front() == '.') {
        return false;
    }
    const std::vector<std::string> patterns = patternsOf(mask);
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return matchesPattern(pattern, name); });
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selectedItems().isEmpty()) {
            emit fileClicked();
        }
    });
}

void FileListBox::setMask(const std::string& mask) {
    mask_ = mask;
    refresh();
}

void FileListBox::setDirectory(const std::string& folder) {
    directory_ = folder;
    // Kept without a trailing "/" (but "/" itself stays), so joining with a name takes one.
    while (directory_.size() > 1 && directory_.back() == '/') {
        directory_.pop_back();
    }
    refresh();
    emit directoryChanged();
}

void FileListBox::refresh() {
    clear();
    if (directory_.empty()) {
        return;
    }
    for (const std::string& name : listMatchingFiles(directory_, mask_)) {
        auto* item = new QListWidgetItem(shownFileName(name));
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        addItem(item);
    }
}

std::string FileListBox::nameAt(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

std::string FileListBox::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        return {};
    }
    const std::string separator = directory_.ends_with('/') ? "" : "/";
    return directory_ + separator + nameAt(row(selected.front()));
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    // A right-click asks for the context menu only: selecting the entry under the pointer
    // would measure that document first.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    // Picking the entry that is already selected changes no selection, yet it is a pick:
    // it scans the document again (with the current options).
    const QListWidgetItem* picked = itemAt(event->position().toPoint());
    const bool wasSelected = picked != nullptr && picked->isSelected();
    QListWidget::mousePressEvent(event);
    if (wasSelected && event->button() == Qt::LeftButton && picked->isSelected()) {
        emit fileClicked();
    }
}
