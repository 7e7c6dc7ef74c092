// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "analysis/ClassicText.h"
#include "analysis/Occurrences.h"
#include "analysis/TextStatistics.h"
#include "analysis/WordLists.h"
#include "formats/HtmlText.h"
#include "report/LabelTexts.h"

// Runs under LC_ALL=de_DE.UTF-8 (set by the build).
namespace {

TEST(FormatAverageInGerman, UsesTheLocalesSeparators) {
    EXPECT_EQ(formatAverage(1234.5), "1.234,50");
    EXPECT_EQ(formatAverage(4.5), "4,50");
    EXPECT_EQ(formatAverage(4.125), "4,13");
    EXPECT_EQ(formatWholeRounded(1234.5), "1234");
}

// Sets one environment variable for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The labels have always grouped with a no-break space there, never a narrow one.
TEST(FormatAverageInFrench, ANarrowNoBreakSpaceBecomesANoBreakSpace) {
    ScopedEnv french("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(formatAverage(1234.5), "1\u00A0"
                                     "234,50");
}

TEST(FormatAverageInArabic, KeepsLatinDigits) {
    ScopedEnv arabic("LC_ALL", "ar_EG.UTF-8");
    const std::string text = formatAverage(1234.5);
    EXPECT_NE(text.find("234"), std::string::npos) << text;
    EXPECT_EQ(text.find('?'), std::string::npos) << text;
}

} // namespace
