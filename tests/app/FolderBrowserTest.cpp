// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/FolderBrowser.h"
#include "gui/UserDialogs.h"

#include "../support/RestoreOnExit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Answers the folder dialog in place of the user, and notes how it was opened.
class FolderBrowserTest : public ::testing::Test {
protected:
    // Replaces the application-wide folder dialog with one that records its arguments and returns
    // answer_. The function captures this, so it must not outlive the fixture.
    FolderBrowserTest() {
        userDialogs().chooseFolder = [this](QWidget*, const std::string& start,
                                            const std::string& title) {
            ++opened_;
            start_ = start;
            title_ = title;
            return answer_;
        };
    }

    // Members are initialised before the constructor body runs, so this takes hold of the original
    // dialogs before chooseFolder is replaced.
    RestoreOnExit<UserDialogs> restore_{userDialogs()};
    // Empty stands for a cancelled dialog, and is the state a test starts with.
    std::optional<std::string> answer_;
    int opened_ = 0;
    std::string start_;
    std::string title_;
};

TEST_F(FolderBrowserTest, OpensOnTheTrimmedFolderWithASlash) {
    struct Case {
        std::string folder;
        std::string opensOn;
    };
    // Blanks and control characters go from both ends only: the explicit length of 7 covers \x01,
    // "/a b/" and \x1F, and the blank inside stays. A slash is added only where one is missing,
    // and a folder that is empty after trimming stays empty instead of becoming "/".
    const Case cases[] = {
        {"  /home/ann/Docs  ", "/home/ann/Docs/"},
        {"\t/srv/texts\r\n", "/srv/texts/"},
        {std::string("\x01/a b/\x1F", 7), "/a b/"},
        {"/srv/texts/", "/srv/texts/"},
        {"", ""},
        {" \t ", ""},
        {"/dossier\xE9 ", "/dossier\xE9/"}, // a letter beyond ASCII is no blank
    };
    answer_ = "/chosen";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_TRUE(browseForFolder(nullptr, c.folder, "Please select a folder."));
        EXPECT_EQ(start_, c.opensOn);
        EXPECT_EQ(title_, "Please select a folder.");
    }
    // One dialog for each of the seven cases, so an empty start folder still opens it.
    EXPECT_EQ(opened_, 7);
}

TEST_F(FolderBrowserTest, TheChosenFolderEndsInOneSlash) {
    struct Case {
        std::string chosen;
        std::string folder;
    };
    // The root is already its own closing slash and must not turn into "//".
    const Case cases[] = {
        {"/home/ann/Docs", "/home/ann/Docs/"},
        {"/home/ann/Docs/", "/home/ann/Docs/"},
        {"/", "/"},
        {"/with blank", "/with blank/"},
    };
    for (const Case& c : cases) {
        answer_ = c.chosen;
        EXPECT_EQ(browseForFolder(nullptr, "/start", "title"), c.folder);
    }
}

TEST_F(FolderBrowserTest, CancelGivesNoFolder) {
    answer_ = std::nullopt;
    EXPECT_EQ(browseForFolder(nullptr, "/home/ann/Docs", "title"), std::nullopt);
    // An empty choice counts as a cancel; it must not come back as an empty folder or as "/".
    answer_ = "";
    EXPECT_EQ(browseForFolder(nullptr, "/home/ann/Docs", "title"), std::nullopt);
    EXPECT_EQ(opened_, 2);
}

} // namespace
