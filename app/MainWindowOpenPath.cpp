// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a document or a folder named from outside the window: the command line, a later
// start's hand-over, and drag and drop.
#include "app/MainWindow.h"

#include "app/CommandLineArguments.h"
#include "app/FileTypeFilter.h"
#include "gui/ErrorHandler.h"
#include "gui/FileListBox.h"
#include "gui/UserDialogs.h"
#include "report/VisibleText.h"
#include "system/Paths.h"
#include "system/TextFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <vector>

namespace {

QString shownPath(const std::string& path) {
    return QString::fromStdString(visibleText(path));
}

// The first local file or folder among the dropped addresses.
std::optional<std::string> droppedPath(const QMimeData* data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return QFile::encodeName(url.toLocalFile()).toStdString();
        }
    }
    return std::nullopt;
}

// One box for every hand-over that failed while the window was busy: the reason itself for
// one, else the count and the first reasons, so that a flood of them makes one short box.
QString failedOpeningsText(const std::vector<QString>& reasons) {
    constexpr std::size_t Listed = 10;
    if (reasons.size() == 1) {
        return reasons.front();
    }
    QString text = QStringLiteral("%1 documents could not be opened:").arg(reasons.size());
    for (std::size_t i = 0; i < reasons.size() && i < Listed; ++i) {
        text += QLatin1Char('\n') + reasons[i];
    }
    if (reasons.size() > Listed) {
        text += QStringLiteral("\nand %1 more.").arg(reasons.size() - Listed);
    }
    return text;
}

int rowOf(const FileListBox* list, const std::string& name) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->nameAt(row) == name) {
            return row;
        }
    }
    return -1;
}

} // namespace

void MainWindow::openPath(const std::string& given) {
    if (const QString why = openPathOrSayWhyNot(given); !why.isEmpty()) {
        userDialogs().showError(this, why);
    }
}

QString MainWindow::openPathOrSayWhyNot(const std::string& given) {
    const std::string path =
        std::filesystem::path(absolutePathArgument(given)).lexically_normal().string();
    if (platform::directoryExists(path)) {
        fileList->setDirectory(path);
        removeAdjacentDuplicates();
        settings_.openDir = platform::withTrailingSlash(path);
        restoreAndBringToFront();
        return {};
    }
    if (!platform::fileExists(path)) {
        return QStringLiteral("%1 does not exist.").arg(shownPath(given));
    }
    const std::filesystem::path file(path);
    const std::string folder = file.parent_path().string();
    const std::string name = file.filename().string();
    const int filterBefore = fileTypeFilter->currentIndex();
    const std::string folderBefore = fileList->directory();
    fileList->setDirectory(folder);
    // The filter chosen stays when it shows the document; otherwise the first that does.
    for (int entry = 0; rowOf(fileList, name) < 0 && entry < fileTypeFilter->count(); ++entry) {
        fileTypeFilter->setCurrentIndex(entry);
    }
    const int row = rowOf(fileList, name);
    if (row < 0) {
        // The list as it was: its folder and filter.
        fileTypeFilter->setCurrentIndex(filterBefore);
        fileList->setDirectory(folderBefore);
        removeAdjacentDuplicates();
        return QStringLiteral("%1 is not a kind of document the program reads.")
            .arg(shownPath(given));
    }
    removeAdjacentDuplicates();
    settings_.openDir = platform::withTrailingSlash(folder);
    restoreAndBringToFront();
    if (fileList->item(row)->isSelected()) {
        scanSelectedDocument();
    } else {
        fileList->setCurrentRow(row); // the selection scans it
    }
    return {};
}

void MainWindow::openHandedOver(const std::string& path) {
    handOvers_.push_back(path);
    if (openingHandOvers_) {
        // One is being opened, or the box about failed ones is open (its event loop brought
        // this one): taken in turn by the loop below, its failure in the next box, never in a
        // box of its own over that one.
        return;
    }
    openingHandOvers_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{openingHandOvers_};
    while (!handOvers_.empty()) {
        std::vector<QString> failures;
        while (!handOvers_.empty()) {
            const std::string next = std::move(handOvers_.front());
            handOvers_.pop_front();
            restoreAndBringToFront();
            if (next.empty()) {
                continue; // only to the front
            }
            try {
                if (QString why = openPathOrSayWhyNot(next); !why.isEmpty()) {
                    failures.push_back(std::move(why));
                }
            } catch (...) {
                failures.push_back(errorText(std::current_exception()));
            }
        }
        if (!failures.empty()) {
            userDialogs().showError(this, failedOpeningsText(failures));
        }
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedPath(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (const auto path = droppedPath(event->mimeData())) {
        event->acceptProposedAction();
        runReportingErrors([&] { openPath(*path); });
    }
}
