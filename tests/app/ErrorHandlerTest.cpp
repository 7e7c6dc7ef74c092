// The general error handler: an error escaping an event handler is shown and the program goes on.
#include "WindowTestSupport.h"

#include "platform/core/FileError.h"

#include <QPushButton>

#include <stdexcept>

namespace {

TEST(GeneralErrorHandler, ShowsTheErrorAndSkipsTheRestOfTheHandler) {
    AnsweredDialogs dialogs;
    QWidget window;
    auto* failing = new QPushButton(QStringLiteral("Fail"), &window);
    failing->setGeometry(0, 0, 80, 25);
    auto* working = new QPushButton(QStringLiteral("Work"), &window);
    working->setGeometry(100, 0, 80, 25);
    std::vector<std::string> done;
    int which = 0;
    QObject::connect(failing, &QPushButton::clicked, [&] {
        done.push_back("started");
        switch (which++) {
        case 0:
            throw platform::FileError("read", "/home/ann/caf\xC3\xA9.txt", "Permission denied");
        case 1:
            throw std::runtime_error("plain error");
        default:
            throw 42; // not an exception class at all
        }
        done.push_back("never");
    });
    QObject::connect(working, &QPushButton::clicked, [&] { done.push_back("worked"); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (int i = 0; i < 3; ++i) {
        ClickOn(failing);
    }
    ClickOn(working);
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{
                                  "Cannot read \"/home/ann/caf\xC3\xA9.txt\": Permission denied",
                                  "plain error", "An unexpected error occurred."}));
    EXPECT_EQ(done, (std::vector<std::string>{"started", "started", "started", "worked"}));
}

TEST(GeneralErrorHandler, WorkOutsideAnEventIsReportedTheSameWay) {
    AnsweredDialogs dialogs;
    EXPECT_FALSE(RunReportingErrors([] { throw std::runtime_error("during start-up"); }));
    EXPECT_TRUE(RunReportingErrors([] {}));
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"during start-up"});
}

} // namespace
