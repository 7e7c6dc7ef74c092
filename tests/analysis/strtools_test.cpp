/*
 * Checks three helpers: a substring search, a split at a delimiter and a wait for a file. The
 * first two are pure table tests. The wait is measured without a clock: a fixture puts its own
 * function in place of the process-messages callback, counts the calls as pauses and can act
 * during one of them, for instance by creating the awaited file.
 */
#include "analysis/strtools.h"

#include <filesystem>
#include <fstream>

#include "AnalysisTestFolder.h"

namespace {

// Positions count from 1, so an expected 0 means not found.
struct FindFromCase {
    std::string_view sub;
    std::string_view text;
    // Values below 1 search from the beginning; values too far on are pulled back to the last
    // place where sub still fits. In "xxab" that is 4 - 2 + 1 = 3 for "ab".
    int start;
    // 0 ignores the case of A-Z, 1 compares exactly, and other values, here 2 and 255, find
    // nothing.
    std::uint8_t mode;
    int expected;
};

TEST(FindFrom, FindsByTheTable) {
    const FindFromCase cases[] = {
        {"ab", "xxab", 1, 0, 3},
        {"ab", "xxab", 4, 0, 3}, // pulled back onto the last possible start
        {"ab", "xxab", 99, 1, 3},
        {"AB", "xxab", 1, 0, 3},
        {"AB", "xxab", 1, 1, 0},
        {"ab", "xxAB", 1, 0, 3},
        {"\xC9", "caf\xE9", 1, 0, 0}, // only A-Z fold
        {"\xE9", "caf\xE9", 1, 0, 4},
        {"ab", "xxab", 0, 0, 3},
        {"ab", "xxab", -7, 0, 3},
        {"abcde", "abc", 1, 0, 0},
        {"", "abc", 1, 0, 0},
        {"a", "", 1, 0, 0},
        {"a", "abc", 1, 2, 0},
        {"a", "abc", 1, 255, 0},
        {"a", "banana", 3, 1, 4},
        {"a", "banana", 7, 1, 6},
        {"an", "banana", 3, 0, 4},
        {"an", "banana", 5, 0, 0}, // only 'na' from 5 on
        {"aab", "aaab", 1, 0, 2},
        {"Ab", "xab xAb", 1, 1, 6},
        {"<body", "<p><BODY x>", 1, 0, 4},
        {"x", "x", 1, 1, 1},
    };
    for (const FindFromCase& c : cases) {
        // The mode is cast to int for the message because a std::uint8_t would print as a
        // character.
        EXPECT_EQ(FindFrom(c.sub, c.text, c.start, c.mode), c.expected)
            << "'" << c.sub << "' in '" << c.text << "' from " << c.start << " mode "
            << int(c.mode);
    }
}

struct SplitCase {
    std::string_view text;
    std::string_view delimiter;
    std::string_view front;
    std::string_view back;
};

// The delimiter itself goes into neither half, and letter case is ignored when looking for it:
// "keyXval" splits at "x".
TEST(SplitAtFirst, CutsAtTheFirstDelimiterOrLeavesTheOutputsAlone) {
    const SplitCase cases[] = {
        {"Name=Value", "=", "Name", "Value"},
        {"a=b=c", "=", "a", "b=c"},
        {"=x", "=", "", "x"},
        {"x=", "=", "x", ""},
        {"keyXval", "x", "key", "val"},
        {"the - 3", " - ", "the", "3"},
        {"- - 2", " - ", "-", "2"},
        {"00012|well-known", "|", "00012", "well-known"},
        {"abc", "=", "old front", "old back"}, // absent
        {"", "=", "old front", "old back"},    // empty text
    };
    for (const SplitCase& c : cases) {
        // Preset texts rather than empty strings, so that outputs left untouched can be told from
        // outputs that were cleared.
        std::string front = "old front";
        std::string back = "old back";
        SplitAtFirst(c.text, c.delimiter, front, back);
        EXPECT_EQ(front, c.front) << "'" << c.text << "' at '" << c.delimiter << "'";
        EXPECT_EQ(back, c.back) << "'" << c.text << "' at '" << c.delimiter << "'";
    }
}

// Counts the pauses through the event callback and restores the previous callback afterwards.
class WaitForFileTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // The callback captures this, so it must be taken out again before the fixture is
        // destroyed; TearDown does that by putting back the function returned here.
        previous_ = SetProcessMessagesCallback([this] {
            // Counted before onPause runs, so the hook sees 1 for the first pause.
            ++pauses;
            // Calling an empty std::function throws, and tests that only count leave onPause
            // unset.
            if (onPause) {
                onPause(pauses);
            }
        });
    }
    void TearDown() override {
        SetProcessMessagesCallback(std::move(previous_));
        AnalysisTest::TearDown();
    }

    int pauses = 0;
    std::function<void(int)> onPause;

private:
    ProcessMessagesFn previous_;
};

TEST_F(WaitForFileTest, ABudgetOfZeroOrLessReturnsWithoutAPause) {
    WaitForFile(PathOf("missing.ini"), 0);
    WaitForFile(PathOf("missing.ini"), -100);
    EXPECT_EQ(pauses, 0);
}

// One pause although the file is there from the start: the wait comes before the look.
TEST_F(WaitForFileTest, AnExistingFileStillCostsOnePause) {
    WriteFile("Proselyn.ini", "IsLBSentence=1\r\n");
    WaitForFile(PathOf("Proselyn.ini"), 5000);
    EXPECT_EQ(pauses, 1);
}

TEST_F(WaitForFileTest, AMissingFileUsesTheWholeBudgetInStepsOfAHundred) {
    WaitForFile(PathOf("missing.ini"), 250); // 150, 50, -50
    EXPECT_EQ(pauses, 3);
}

TEST_F(WaitForFileTest, AFolderDoesNotCountAsTheFile) {
    std::filesystem::create_directory(PathOf("Proselyn.ini"));
    // 200 goes to 100 and then 0, so two pauses use up the budget as if nothing were there.
    WaitForFile(PathOf("Proselyn.ini"), 200);
    EXPECT_EQ(pauses, 2);
}

TEST_F(WaitForFileTest, StopsAfterThePauseInWhichTheFileAppears) {
    onPause = [this](int n) {
        // The file appears during the second pause and is found right after it, even though it is
        // empty. Otherwise a budget of 5000 would take 50 pauses.
        if (n == 2) {
            WriteFile("Proselyn.ini", "");
        }
    };
    WaitForFile(PathOf("Proselyn.ini"), 5000);
    EXPECT_EQ(pauses, 2);
}

} // namespace
