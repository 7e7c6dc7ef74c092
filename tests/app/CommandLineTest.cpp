#include "app/SingleInstance.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(commandLine, ProgramInQuotesArgumentsQuotedOnlyWhenTheyHoldABlank) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const Case cases[] = {
        {{"/usr/bin/proselyn"}, "\"/usr/bin/proselyn\""},
        {{"/usr/bin/proselyn", "a.txt", "my notes.rtf"},
         "\"/usr/bin/proselyn\" a.txt \"my notes.rtf\""},
        {{"/opt/my apps/proselyn", "-x"}, "\"/opt/my apps/proselyn\" -x"},
        {{"./proselyn", "tab\there"}, "\"./proselyn\" tab\there"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandLineFromArgs(c.args), c.line);
    }
}

TEST(SingleInstance, AHandOverIsAnsweredOneAndSignalledWithItsTextAndNumber) {
    SingleInstance guard;
    EXPECT_EQ(guard.receiveHandOver(4, "\"/p\" first"), 1) << "answered without a listener";

    std::vector<std::pair<std::uint32_t, std::string>> seen;
    QObject::connect(
        &guard, &SingleInstance::handOverReceived,
        [&](std::uint32_t number, const std::string& text) { seen.emplace_back(number, text); });
    EXPECT_EQ(guard.receiveHandOver(0, "\"/p\" second"), 1);
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, std::string>>{{0, "\"/p\" second"}}));
    EXPECT_FALSE(guard.isRunningCopy()) << "never started: no guard of its own";
}

} // namespace
