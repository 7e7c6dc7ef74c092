// The main window's life: creation, first showing, closing, a later start handing over, and
// the folder it lists.
#include "app/Proselyn01.h"

#include "analysis/Proselyn_Funcs01.h"
#include "app/FileListBox.h"
#include "app/InstanceManager.h"
#include "app/ProgramFolder.h"
#include "app/ShellDialogs.h"
#include "app/form_placement.h"
#include "controls/HotLabel.h"
#include "platform/core/TextFile.h"
#include "platform/qt/Cursors.h"

#include <QApplication>
#include <QCheckBox>

namespace {

constexpr const char* PositionPrefix = "Form";

std::string WithTrailingSlash(std::string folder) {
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return folder;
}

} // namespace

void TForm1::FormCreate() {
    InstanceCallback = [this] { RestoreAndBringToFront(); };
    platform::InstallHandCursor();
    ProgramFolder =
        programFolder_.empty() ? LocateProgramFolder() : WithTrailingSlash(programFolder_);
    OpenDir = ProgramFolder;
    LoadSettings([this](bool isLBSentence) { cbIsLBSentence->setChecked(isLBSentence); });
    hbPrintProselyn->hide();
    hbPrinterFont->hide();
    hbViewOccurrences->hide();
    if (PrintFont.empty()) {
        PrintFont = "Arial";
    }
    if (PrintSize < 1) {
        PrintSize = 10;
    }
    lbFiles->SetDirectory(OpenDir);
    if (lbFiles->count() > 0) {
        RemoveAdjacentDuplicates();
    }
}

void TForm1::FormShow() {
    LoadFormPosition(this, SettingsPath(), PositionPrefix);
    FitLinks(); // the scaled fonts may have grown a little more than the scaled places
}

void TForm1::FormDestroy() {
    destroyed_ = true; // once, even when a step fails
    const std::string workingCopy = WorkingCopyPath();
    if (platform::FileExists(workingCopy)) {
        platform::DeleteFile(workingCopy);
    }
    SaveSettings();
    // After the settings: saving them rewrites the file without the position keys.
    SaveFormPosition(this, SettingsPath(), PositionPrefix);
}

void TForm1::RestoreAndBringToFront() {
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
    // The window the user last worked in: an open dialog rather than the window it blocks.
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) {
        front = this;
    }
    front->raise();
    front->activateWindow();
}

void TForm1::RemoveAdjacentDuplicates() {
    for (int i = lbFiles->count() - 2; i >= 0; --i) {
        if (lbFiles->NameAt(i) == lbFiles->NameAt(i + 1)) {
            delete lbFiles->takeItem(i + 1);
        }
    }
}

void TForm1::sbBrowseClick() {
    BrowseForFolderDialog.DialogTitle = "Please select a folder.";
    BrowseForFolderDialog.Folder = OpenDir;
    if (!BrowseForFolder()) {
        return;
    }
    const std::string chosen = BrowseForFolderDialog.Folder;
    lbFiles->clear();
    if (!platform::DirectoryExists(chosen)) {
        return;
    }
    lbFiles->SetDirectory(chosen);
    if (lbFiles->count() == 0) {
        return; // OpenDir stays, so the next start and the next Browse begin where they were
    }
    RemoveAdjacentDuplicates();
    OpenDir = WithTrailingSlash(chosen);
}
