/*
 * Checks what BrowseForFolder hands to the folder picker and what it leaves in
 * BrowseForFolderDialog afterwards. The fixture puts in a picker that records each call and
 * returns answer_, so a test sets the answer and the dialog's fields first, then calls and
 * compares. The picker and BrowseForFolderDialog are both shared beyond one test, so the fixture
 * clears the dialog and puts the earlier picker back.
 */
#include "app/ShellDialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Answers the folder dialog in place of the user, and notes how it was opened.
class FolderBrowserTest : public ::testing::Test {
protected:
    FolderBrowserTest() {
        // Reads answer_ through this when called, so a test can still change it between calls.
        previous_ = SetFolderPicker([this](const std::string& start, const std::string& title) {
            ++opened_;
            start_ = start;
            title_ = title;
            return answer_;
        });
        BrowseForFolderDialog = {};
    }
    // The picker captures this and must not stay installed once the fixture is gone.
    ~FolderBrowserTest() override { SetFolderPicker(std::move(previous_)); }

    std::optional<std::string> answer_;
    int opened_ = 0;
    std::string start_;
    std::string title_;
    FolderPicker previous_;
};

TEST_F(FolderBrowserTest, OpensOnTheTrimmedFolderWithASlash) {
    struct Case {
        std::string folder;
        std::string opensOn;
    };
    // Only the ends are trimmed: of the third case's seven bytes, \x01 and \x1F go and the blank
    // inside "/a b/" stays.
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
        BrowseForFolderDialog.Folder = c.folder;
        BrowseForFolderDialog.DialogTitle = "Please select a folder.";
        EXPECT_TRUE(BrowseForFolder());
        EXPECT_EQ(start_, c.opensOn);
        EXPECT_EQ(title_, "Please select a folder.");
    }
    EXPECT_EQ(opened_, 7);
}

TEST_F(FolderBrowserTest, TheChosenFolderEndsInOneSlash) {
    struct Case {
        std::string chosen;
        std::string folder;
    };
    const Case cases[] = {
        {"/home/ann/Docs", "/home/ann/Docs/"},
        {"/home/ann/Docs/", "/home/ann/Docs/"},
        {"/", "/"},
        {"/with blank", "/with blank/"},
    };
    for (const Case& c : cases) {
        answer_ = c.chosen;
        // Set anew each round, since the call before wrote its chosen folder here.
        BrowseForFolderDialog.Folder = "/start";
        EXPECT_TRUE(BrowseForFolder());
        EXPECT_EQ(BrowseForFolderDialog.Folder, c.folder);
    }
}

TEST_F(FolderBrowserTest, CancelGivesFalseAndAnEmptyFolder) {
    answer_ = std::nullopt;
    BrowseForFolderDialog.Folder = "/home/ann/Docs";
    EXPECT_FALSE(BrowseForFolder());
    EXPECT_EQ(BrowseForFolderDialog.Folder, "");
    EXPECT_EQ(opened_, 1);
}

} // namespace
