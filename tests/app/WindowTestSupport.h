// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: a private program folder, the dialogs answered in place of the user,
// and ways to act on a modal window.
#include "app/MainWindow.h"
#include "gui/ErrorHandler.h"
#include "gui/FolderBrowser.h"
#include "gui/UserDialogs.h"
#include "system/TextFile.h"

#include "../support/RestoreOnExit.h"
#include "../support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QUrl>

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
        UserDialogs& dialogs = userDialogs();
        dialogs.showError = [this](QWidget*, const QString& text) {
            errors.push_back(text.toStdString());
        };
        dialogs.showInformation = [this](QWidget*, const QString& text) {
            information.push_back(text.toStdString());
        };
        dialogs.chooseFolder = [this](QWidget*, const std::string& start,
                                      const std::string& title) {
            browsedFrom.push_back(start);
            browseTitle = title;
            return folderAnswer;
        };
        dialogs.choosePrinter = [this](QWidget*, QPrinter&) {
            ++printDialogs;
            return false;
        };
        dialogs.chooseFont = [this](QWidget*, const QFont& initial) {
            fontOffered = initial;
            return fontAnswer;
        };
        dialogs.openUrl = [this](const QUrl& url) {
            opened.push_back(url.toString().toStdString());
        };
        dialogs.chooseSaveFile = [this](QWidget*, const QString& title,
                                        const std::string& suggested, const QString& filter) {
            saveTitle = title.toStdString();
            saveSuggested.push_back(suggested);
            saveFilter = filter.toStdString();
            return saveAnswer;
        };
        dialogs.popUpMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            std::vector<MenuEntry> entries;
            QAction* picked = nullptr;
            for (QAction* action : menu.actions()) {
                entries.push_back({action->text().toStdString(),
                                   action->shortcut().toString().toStdString(),
                                   action->isEnabled()});
                if (action->text().toStdString() == menuAnswer && action->isEnabled()) {
                    picked = action;
                }
            }
            menus.push_back(std::move(entries));
            if (picked != nullptr) {
                picked->trigger();
            }
            return picked;
        };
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
    std::vector<std::string> opened;
    std::optional<std::string> saveAnswer; // nullopt: the user cancels
    std::vector<std::string> saveSuggested;
    std::string saveTitle;
    std::string saveFilter;
    struct MenuEntry {
        std::string text;
        std::string shortcut;
        bool enabled = false;
    };
    std::vector<std::vector<MenuEntry>> menus; // every context menu shown
    std::string menuAnswer;                    // the entry picked; none matching: dismissed

private:
    // Declared first, so the system's dialogs come back after everything else is gone.
    RestoreOnExit<UserDialogs> restore_{userDialogs()};
};

// A private program folder and answered dialogs for each test; each window starts afresh.
class WindowTest : public ::testing::Test {
protected:
    ~WindowTest() override {
        form_.reset();
        QApplication::processEvents();
    }

    std::string folder() const { return folder_.path() + "/"; }
    std::string pathOf(const std::string& name) const { return folder_.file(name); }

    std::string write(const std::string& name, std::string_view bytes) const {
        const std::string path = folder_.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        platform::writeText(path, bytes);
        return path;
    }

    // The main window made and shown on a program folder (by default the test's own).
    MainWindow& open(std::optional<std::string> programFolder = std::nullopt) {
        form_ = std::make_unique<MainWindow>(programFolder.value_or(folder_.path()));
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        QApplication::processEvents(); // the first showing's placement
        return *form_;
    }

    // The names the file list shows, in order.
    std::vector<std::string> listed() const;

    // Picks the entry with this name with the mouse, as a user does, and waits for its classic
    // figures.
    void pick(const std::string& name);
    // Picks the entry with this name with the mouse and goes on while it is measured.
    void click(const std::string& name);
    // Waits until the document selected last shows its classic figures and its working copy is
    // written (or its error).
    void waitForFigures() const;

    // The texts of a list's lines.
    static std::vector<std::string> linesOf(const QListWidget* list);

    TempFolder folder_;
    AnsweredDialogs dialogs_;
    std::unique_ptr<MainWindow> form_;
};

// Runs act once the next modal window is on screen, inside its modal loop; closes the window
// afterwards if act left it open, so a test never hangs on it. The timer dies with this object,
// so a window that never opens leaves nothing behind.
class WhileModal {
public:
    explicit WhileModal(std::function<void(QWidget* window)> act);
    bool ran() const { return ran_; }

private:
    QTimer timer_;
    std::function<void(QWidget*)> act_;
    bool ran_ = false;
};

// Clicks a widget in its centre with the left button.
void clickOn(QWidget* widget);
