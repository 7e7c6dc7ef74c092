// SPDX-License-Identifier: GPL-3.0-or-later
// The general error handler: an error escaping an event handler is shown and the program goes on.
#include "WindowTestSupport.h"

#include "system/FileError.h"

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

namespace {

// A handler of ours whose events fail in three ways, then work.
class FailingHandler : public QObject {
public:
    std::vector<std::string> done;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        done.push_back("started");
        switch (which_++) {
        case 0:
            throw platform::FileError("read", "/home/ann/caf\xC3\xA9.txt", "Permission denied");
        case 1:
            throw std::runtime_error("plain error");
        case 2:
            throw 42; // not an exception class at all
        default:
            break;
        }
        done.push_back("finished");
        return true;
    }

private:
    int which_ = 0;
};

TEST(GeneralErrorHandler, ShowsTheErrorAndSkipsTheRestOfTheHandler) {
    AnsweredDialogs dialogs;
    FailingHandler handler;
    // Delivered through the application object, as every event of the program is. (The window
    // commands report their own errors before they reach the toolkit's dispatch; this is the
    // net under everything else.)
    for (int i = 0; i < 4; ++i) {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&handler, &event);
    }
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{
                                  "Cannot read \"/home/ann/caf\xC3\xA9.txt\": Permission denied",
                                  "plain error", "An unexpected error occurred."}));
    EXPECT_EQ(handler.done,
              (std::vector<std::string>{"started", "started", "started", "started", "finished"}));
}

TEST(GeneralErrorHandler, WorkOutsideAnEventIsReportedTheSameWay) {
    AnsweredDialogs dialogs;
    EXPECT_FALSE(runReportingErrors([] { throw std::runtime_error("during start-up"); }));
    EXPECT_TRUE(runReportingErrors([] {}));
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"during start-up"});
}

} // namespace
