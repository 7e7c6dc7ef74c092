#pragma once

// What the window tests share: the program's state as a fresh start has it, a private program
// folder, the dialogs answered in place of the user, and ways to act on a modal window.
#include "analysis/Proselyn_Funcs01.h"
#include "app/ErrorHandler.h"
#include "app/Proselyn01.h"
#include "app/ShellDialogs.h"
#include "platform/core/TextFile.h"
#include "printing/PrintDialogs.h"

#include "../platform_qt/TempFolder.h"

#include <QApplication>
#include <QListWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every message box, folder browser, print and font dialog of a test is answered here; each
// one opened is noted.
class AnsweredDialogs {
public:
    AnsweredDialogs() {
        errors_ = SetErrorMessageFunction(
            [this](QWidget*, const QString& text) { errors.push_back(text.toStdString()); });
        information_ = SetInformationFunction(
            [this](QWidget*, const QString& text) { information.push_back(text.toStdString()); });
        picker_ = SetFolderPicker([this](const std::string& start, const std::string& title) {
            browsedFrom.push_back(start);
            browseTitle = title;
            return folderAnswer;
        });
        print_ = SetPrintDialogFunction([this](QWidget*, QPrinter&) {
            ++printDialogs;
            return false;
        });
        font_ = SetFontDialogFunction([this](QWidget*, const QFont& initial) {
            fontOffered = initial;
            return fontAnswer;
        });
    }
    ~AnsweredDialogs() {
        SetErrorMessageFunction(std::move(errors_));
        SetInformationFunction(std::move(information_));
        SetFolderPicker(std::move(picker_));
        SetPrintDialogFunction(std::move(print_));
        SetFontDialogFunction(std::move(font_));
    }
    AnsweredDialogs(const AnsweredDialogs&) = delete;
    AnsweredDialogs& operator=(const AnsweredDialogs&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> information;
    std::optional<std::string> folderAnswer; // nullopt: the user cancels
    std::vector<std::string> browsedFrom;
    std::string browseTitle;
    int printDialogs = 0;
    std::optional<QFont> fontAnswer;
    std::optional<QFont> fontOffered;

private:
    ErrorMessageFn errors_;
    InformationFn information_;
    FolderPicker picker_;
    PrintDialogFn print_;
    FontDialogFn font_;
};

// A fresh start's state, a private program folder and answered dialogs for each test.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        ResetAnalysisState();
        ProgramFolder.clear();
        IsLBSentence = true;
        OpenDir.clear();
        PrintFont.clear();
        PrintSize = 0;
        PrintBold = false;
        PrintItalic = false;
    }
    ~WindowTest() override {
        form_.reset();
        QApplication::processEvents();
    }

    std::string Folder() const { return folder_.path() + "/"; }
    std::string PathOf(const std::string& name) const { return folder_.file(name); }

    std::string Write(const std::string& name, std::string_view bytes) const {
        const std::string path = folder_.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        platform::WriteText(path, bytes);
        return path;
    }

    // The main window made and shown on a program folder (by default the test's own).
    TForm1& Open(std::optional<std::string> programFolder = std::nullopt) {
        form_ = std::make_unique<TForm1>(programFolder.value_or(folder_.path()));
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        QApplication::processEvents(); // the first showing's placement
        return *form_;
    }

    // The names the file list shows, in order.
    std::vector<std::string> Listed() const;

    // Picks the entry with this name with the mouse, as a user does.
    void Pick(const std::string& name);

    // The texts of a list's lines.
    static std::vector<std::string> LinesOf(const QListWidget* list);

    TempFolder folder_;
    AnsweredDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

// Runs act once the next modal window is on screen, inside its modal loop; closes the window
// afterwards if act left it open, so a test never hangs on it. The timer dies with this object,
// so a window that never opens leaves nothing behind.
class WhileModal {
public:
    explicit WhileModal(std::function<void(QWidget* window)> act);
    bool Ran() const { return ran_; }

private:
    QTimer timer_;
    std::function<void(QWidget*)> act_;
    bool ran_ = false;
};

// Clicks a widget in its centre with the left button.
void ClickOn(QWidget* widget);
