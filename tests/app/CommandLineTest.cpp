#include "app/InstanceManager.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ProgramInQuotesArgumentsQuotedOnlyWhenTheyHoldABlank) {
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
        EXPECT_EQ(CommandLineFromArgs(c.args), c.line);
    }
}

TEST(InstanceManager, AHandOverIsStoredAnsweredOneAndCallsTheCallbackWhenSet) {
    InstanceCallback = nullptr;
    EXPECT_EQ(ReceiveHandOver(4, "\"/p\" first"), 1);
    EXPECT_EQ(LastHandOverText, "\"/p\" first");
    EXPECT_EQ(LastHandOverNumber, 4u);

    int calls = 0;
    std::string seen;
    InstanceCallback = [&] {
        ++calls;
        seen = LastHandOverText;
    };
    EXPECT_EQ(ReceiveHandOver(0, "\"/p\" second"), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "\"/p\" second") << "stored before the callback runs";
    InstanceCallback = nullptr;

    FinalizeInstanceManager();
    EXPECT_EQ(LastHandOverText, "");
    EXPECT_FALSE(HasGuardWindow());
}

} // namespace
