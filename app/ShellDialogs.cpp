/*
 * Runs one folder choice through the shared record: BrowseForFolder tidies the start folder, calls
 * whichever picker is installed and writes the answer back. Trimming and the closing slash are
 * done here, outside the picker, so a substitute picker gets the same treatment as the real
 * dialog.
 */
#include "app/ShellDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include <utility>

TBrowseForFolderDialog BrowseForFolderDialog;

namespace {

std::optional<std::string> QtFolderPicker(const std::string& startFolder,
                                          const std::string& title) {
    const QString chosen = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), QString::fromStdString(title),
        QFile::decodeName(QByteArray::fromStdString(startFolder)));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(chosen).toStdString();
}

FolderPicker& Picker() {
    static FolderPicker picker = &QtFolderPicker;
    return picker;
}

// Blanks and control characters (code 32 and below) at both ends go.
std::string Trimmed(const std::string& text) {
    // Where char is signed, UTF-8 bytes from 128 up are negative and would count as blanks without
    // the cast.
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first])) {
        ++first;
    }
    while (last > first && isSpace(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

void EnsureTrailingSlash(std::string& folder) {
    // An empty folder stays empty; a slash added to it would name the root.
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
}

} // namespace

FolderPicker SetFolderPicker(FolderPicker picker) {
    FolderPicker previous = std::move(Picker());
    // Calling an empty std::function throws, so the slot is never left empty.
    Picker() = picker ? std::move(picker) : FolderPicker(&QtFolderPicker);
    return previous;
}

bool BrowseForFolder() {
    std::string start = Trimmed(BrowseForFolderDialog.Folder);
    EnsureTrailingSlash(start);
    BrowseForFolderDialog.Folder = start;

    std::optional<std::string> chosen = Picker()(start, BrowseForFolderDialog.DialogTitle);
    // An empty answer counts as cancelling.
    if (!chosen || chosen->empty()) {
        BrowseForFolderDialog.Folder.clear();
        return false;
    }
    EnsureTrailingSlash(*chosen);
    BrowseForFolderDialog.Folder = std::move(*chosen);
    return true;
}
