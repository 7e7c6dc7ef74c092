// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real X server (Xvfb): it starts and shows its window, a second start
// hands over and brings that window to the front, and closing the window ends the program as
// a user's close does. Each test starts its own Xvfb on a free display, gives the program a
// folder of its own (a copy of the executable: our libraries are static) and a runtime folder
// of its own, so no two tests meet each other's single-instance guard. Every wait is bounded.
#include "system/TextFile.h"

#include "../support/TempFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <signal.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int WaitMs = 20000;

template <typename Condition> bool waitUntil(Condition condition, int ms = WaitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

struct Output {
    int exitCode = -1;
    std::string out;
};

// A tool run to its end, e.g. xdotool or import.
Output runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(program, args);
    if (!tool.waitForStarted(WaitMs) || !tool.waitForFinished(WaitMs)) {
        ADD_FAILURE() << program.toStdString() << " did not run to its end";
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    Output result;
    result.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    result.out = tool.readAllStandardOutput().toStdString();
    return result;
}

using DisplayPtr = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(programFolder());
        std::filesystem::create_directory(runtime());
        std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
        std::filesystem::copy_file(PROSELYN_EXECUTABLE, executable());

        // Xvfb chooses a free display and writes its number to descriptor 3 once it is ready.
        const std::string displayFile = folder_.file("display");
        xvfb_.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "
                                    "3>\"$0\""),
                     QString::fromStdString(displayFile)});
        ASSERT_TRUE(xvfb_.waitForStarted(WaitMs)) << "Xvfb cannot be started";
        std::string number;
        ASSERT_TRUE(waitUntil([&] {
            const std::string text =
                platform::fileExists(displayFile) ? platform::readFileBytes(displayFile) : "";
            if (text.find('\n') == std::string::npos) {
                return false;
            }
            number = text.substr(0, text.find('\n'));
            return true;
        })) << "Xvfb gave no display number: "
            << xvfb_.readAllStandardError().toStdString();
        display_ = ":" + number;

        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display_));
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env_.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime()));

        x_.reset(XOpenDisplay(display_.c_str()));
        ASSERT_NE(x_, nullptr) << "cannot open " << display_;
    }

    void TearDown() override {
        for (auto& p : programs_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(WaitMs);
            }
        }
        x_.reset();
        if (windowManager_.state() != QProcess::NotRunning) {
            windowManager_.kill();
            windowManager_.waitForFinished(WaitMs);
        }
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(WaitMs)) {
            xvfb_.kill();
            xvfb_.waitForFinished(WaitMs);
        }
    }

    std::string programFolder() const { return folder_.file("program"); }
    std::string runtime() const { return folder_.file("runtime"); }
    std::string executable() const { return programFolder() + "/proselyn"; }

    QProcess& startProgram(const QStringList& arguments = {}, const std::string& folder = {}) {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(env_);
        if (!folder.empty()) {
            program->setWorkingDirectory(QString::fromStdString(folder));
        }
        program->start(QString::fromStdString(executable()), arguments);
        EXPECT_TRUE(program->waitForStarted(WaitMs));
        programs_.push_back(std::move(program));
        return *programs_.back();
    }

    // The program's main window, once it is on screen.
    std::optional<Window> findMainWindow() {
        Window found = 0;
        waitUntil([&] {
            const Output search =
                runTool(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), QStringLiteral("^Proselyn")},
                        env_);
            if (search.exitCode != 0 || search.out.empty()) {
                return false;
            }
            found = std::stoul(search.out);
            return true;
        });
        if (found == 0) {
            return std::nullopt;
        }
        return found;
    }

    // The top-level windows from the bottom of the stack to its top.
    std::vector<Window> stacking() {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::vector<Window> order;
        if (XQueryTree(x_.get(), DefaultRootWindow(x_.get()), &root, &parent, &children, &count)) {
            order.assign(children, children + count);
            XFree(children);
        }
        return order;
    }

    bool isAbove(Window upper, Window lower) {
        const std::vector<Window> order = stacking();
        const auto u = std::find(order.begin(), order.end(), upper);
        const auto l = std::find(order.begin(), order.end(), lower);
        return u != order.end() && l != order.end() && u > l;
    }

    // Asks the window to close as a window manager does for the user (WM_DELETE_WINDOW).
    void requestClose(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x_.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(x_.get(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x_.get(), window, False, NoEventMask, &event);
        XFlush(x_.get());
    }

    // A window manager (openbox) on the test's display, as a desktop has one: titles and frames
    // are what it shows. False when it cannot be started.
    bool startWindowManager() {
        windowManager_.setProcessEnvironment(env_);
        windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!windowManager_.waitForStarted(WaitMs)) {
            return false;
        }
        const Atom check = XInternAtom(x_.get(), "_NET_SUPPORTING_WM_CHECK", False);
        return waitUntil([&] { return !property(DefaultRootWindow(x_.get()), check).empty(); });
    }

    // A window property's bytes (empty when it is not set).
    std::string property(Window window, Atom name) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::string bytes;
        if (XGetWindowProperty(x_.get(), window, name, 0, 1024, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data != nullptr) {
            bytes.assign(reinterpret_cast<const char*>(data), count * (format / 8));
            XFree(data);
        }
        return bytes;
    }

    std::string title(Window window) {
        return property(window, XInternAtom(x_.get(), "_NET_WM_NAME", False));
    }

    // The outer bounds on screen: the window's own area and the frame the manager put round it.
    QRect outerBounds(Window window) {
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned int width = 0;
        unsigned int height = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        XGetGeometry(x_.get(), window, &root, &x, &y, &width, &height, &border, &depth);
        Window child = 0;
        XTranslateCoordinates(x_.get(), window, root, 0, 0, &x, &y, &child);
        const std::string extents =
            property(window, XInternAtom(x_.get(), "_NET_FRAME_EXTENTS", False));
        long e[4] = {0, 0, 0, 0}; // left, right, top, bottom
        if (extents.size() == sizeof(e)) {
            std::memcpy(e, extents.data(), sizeof(e));
        }
        return QRect(x - static_cast<int>(e[0]), y - static_cast<int>(e[2]),
                     static_cast<int>(width + e[0] + e[1]), static_cast<int>(height + e[2] + e[3]));
    }

    // What the window manager's frame adds to the window's size.
    QSize frameSize(Window window) {
        const std::string extents =
            property(window, XInternAtom(x_.get(), "_NET_FRAME_EXTENTS", False));
        long e[4] = {0, 0, 0, 0}; // left, right, top, bottom
        if (extents.size() == sizeof(e)) {
            std::memcpy(e, extents.data(), sizeof(e));
        }
        return {static_cast<int>(e[0] + e[1]), static_cast<int>(e[2] + e[3])};
    }

    // The program's visible windows other than the main window, once there is one.
    std::optional<Window> findOtherWindow(const QProcess& program, Window main, int ms = WaitMs) {
        Window found = 0;
        waitUntil(
            [&] {
                const Output search =
                    runTool(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"), QString::number(program.processId())},
                            env_);
                std::istringstream ids(search.out);
                for (unsigned long id = 0; ids >> id;) {
                    if (id != main) {
                        found = id;
                        return true;
                    }
                }
                return false;
            },
            ms);
        return found != 0 ? std::optional<Window>(found) : std::nullopt;
    }

    void clickAt(Window window, int x, int y) {
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                 QString::number(x), QString::number(y), QStringLiteral("click"),
                 QStringLiteral("1")},
                env_);
    }

    // Presses a key in the window (e.g. "Return" on a message box's default button).
    void pressKey(Window window, const char* key) {
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("key"), QStringLiteral("--window"), QString::number(window),
                 QString::fromLatin1(key)},
                env_);
    }

    // Waits until the working copy beside the executable holds word.
    bool workingCopyHolds(const std::string& word) {
        const std::string rawdoc = programFolder() + "/rawdoc.txt";
        return waitUntil([&] {
            return platform::fileExists(rawdoc) &&
                   platform::readFileBytes(rawdoc).find(word) != std::string::npos;
        });
    }

    // Closes the window as the user does and checks that the program ended normally, kept its
    // settings and removed its working copy.
    void closeAndExpectANormalEnd(QProcess& program, Window main) {
        requestClose(main);
        ASSERT_TRUE(program.waitForFinished(WaitMs)) << "the program did not end when closed";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_TRUE(platform::fileExists(programFolder() + "/Proselyn.ini"));
        EXPECT_FALSE(platform::pathExists(programFolder() + "/rawdoc.txt"));
    }

    TempFolder folder_;
    QProcess xvfb_;
    QProcess windowManager_;
    std::string display_;
    QProcessEnvironment env_;
    DisplayPtr x_{nullptr, &XCloseDisplay};
    std::vector<std::unique_ptr<QProcess>> programs_;
};

TEST_F(ProgramTest, StartsHandsOverAndClosesLikeADesktopProgram) {
    QProcess& first = startProgram();
    const std::optional<Window> main = findMainWindow();
    ASSERT_TRUE(main) << "no window of the program appeared: "
                      << first.readAllStandardError().toStdString();

    // Its picture holds more than one colour: something was drawn.
    const std::string shot = folder_.file("window.png");
    const Output import = runTool(
        QStringLiteral("import"),
        {QStringLiteral("-window"), QString::number(*main), QString::fromStdString(shot)}, env_);
    ASSERT_EQ(import.exitCode, 0);
    const QImage picture(QString::fromStdString(shot));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 478);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            colours.insert(picture.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 1) << "the window is blank";

    // Another window covers it; a second start hands over, ends, and the first comes forward.
    const Window cover =
        XCreateSimpleWindow(x_.get(), DefaultRootWindow(x_.get()), 0, 0, 1024, 768, 0, 0, 0xFFFFFF);
    XMapRaised(x_.get(), cover);
    XSync(x_.get(), False);
    ASSERT_TRUE(waitUntil([&] { return isAbove(cover, *main); }));

    QProcess& second = startProgram();
    ASSERT_TRUE(second.waitForFinished(WaitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(waitUntil([&] { return isAbove(*main, cover); }))
        << "the running copy's window did not come to the front";
    EXPECT_EQ(first.state(), QProcess::Running);

    // Closing the window ends the program normally, and it keeps its settings.
    requestClose(*main);
    ASSERT_TRUE(first.waitForFinished(WaitMs)) << "the program did not end when closed";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    const std::string settings = programFolder() + "/Proselyn.ini";
    ASSERT_TRUE(platform::fileExists(settings));
    const platform::Lines lines = platform::readLines(settings);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0].substr(0, 11), "FormHeight=");
    EXPECT_EQ(lines[2], "FormScreenWidth=1024");
    EXPECT_EQ(lines[6], "OpenDir=" + programFolder() + "/");
    EXPECT_FALSE(platform::pathExists(programFolder() + "/rawdoc.txt"));
}

TEST_F(ProgramTest, UnderAWindowManagerTitlesAreTheDesignedOnesAndTheAboutBoxIsCentred) {
    ASSERT_TRUE(startWindowManager()) << "openbox cannot be started";
    QProcess& program = startProgram();
    const std::optional<Window> main = findMainWindow();
    ASSERT_TRUE(main) << program.readAllStandardError().toStdString();
    EXPECT_EQ(title(*main), "Proselyn") << "the title the window manager shows, nothing appended";

    // The About link, at the right end of the bottom row (its designed distance from the
    // window's bottom right corner, scaled for this 1024-pixel screen).
    // The window is placed and scaled once the manager has framed it: wait until it holds still.
    QRect settled;
    waitUntil([&] {
        const QRect before = outerBounds(*main);
        QThread::msleep(300);
        settled = outerBounds(*main);
        return settled == before && settled.width() > 478;
    });
    const QSize client = outerBounds(*main).size() - frameSize(*main);
    clickAt(*main, client.width() - (478 - 436 - 14) * 1024 / 800,
            client.height() - (280 - 256 - 7) * 1024 / 800);
    const std::optional<Window> about = findOtherWindow(program, *main);
    ASSERT_TRUE(about) << "the About box did not open";
    EXPECT_EQ(title(*about), "") << "the About box has no caption";
    // Centred on the main window by its outer bounds, frame included.
    const QRect mainBounds = outerBounds(*main);
    const QRect aboutBounds = outerBounds(*about);
    EXPECT_NEAR(aboutBounds.center().x(), mainBounds.center().x(), 2);
    EXPECT_NEAR(aboutBounds.center().y(), mainBounds.center().y(), 2)
        << "main " << mainBounds.y() << "+" << mainBounds.height() << ", About " << aboutBounds.y()
        << "+" << aboutBounds.height();

    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("--window"), QString::number(*about),
             QStringLiteral("Escape")},
            env_);
    // released Escape closes the box
    EXPECT_TRUE(waitUntil([&] { return !findOtherWindow(program, *main, 0).has_value(); }, 5000));
    requestClose(*main);
    EXPECT_TRUE(program.waitForFinished(WaitMs));
}

TEST_F(ProgramTest, APathOnTheCommandLineOrHandedOverIsScanned) {
    const std::string first = folder_.file("first");
    const std::string second = folder_.file("second");
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    platform::writeText(first + "/alpha.txt", "Alpha words in the first document.");
    platform::writeText(second + "/beta.txt", "Beta words in the second document.");
    const std::string rawdoc = programFolder() + "/rawdoc.txt";
    const auto workingCopyHolds = [&](const std::string& word) {
        return waitUntil([&] {
            return platform::fileExists(rawdoc) &&
                   platform::readFileBytes(rawdoc).find(word) != std::string::npos;
        });
    };

    QProcess& running = startProgram({QString::fromStdString(first + "/alpha.txt")});
    const std::optional<Window> main = findMainWindow();
    ASSERT_TRUE(main) << running.readAllStandardError().toStdString();
    EXPECT_TRUE(workingCopyHolds("Alpha")) << "the document on the command line was not scanned";

    // A relative path, from the later start's own folder.
    QProcess& later = startProgram({QStringLiteral("beta.txt")}, second);
    ASSERT_TRUE(later.waitForFinished(WaitMs));
    EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    EXPECT_TRUE(workingCopyHolds("Beta")) << "the handed-over document was not scanned";
    EXPECT_EQ(running.state(), QProcess::Running);

    requestClose(*main);
    ASSERT_TRUE(running.waitForFinished(WaitMs));
    const platform::Lines lines = platform::readLines(programFolder() + "/Proselyn.ini");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6], "OpenDir=" + second + "/") << "the document's folder is kept";
}

// A handed-over path that the running copy cannot open makes it show an error box. The later
// start has its answer before that box, and a start after it is not held up either.
TEST_F(ProgramTest, ALaterStartEndsAtOnceThoughItsPathBringsUpAnErrorBox) {
    const std::string fake = folder_.file("fake.docx");
    const std::string good = folder_.file("good.txt");
    platform::writeText(fake, "not a zip");
    platform::writeText(good, "Gamma words in a good document.");
    QProcess& running = startProgram();
    const std::optional<Window> main = findMainWindow();
    ASSERT_TRUE(main) << running.readAllStandardError().toStdString();

    QProcess& second = startProgram({QString::fromStdString(fake)});
    const std::optional<Window> box = findOtherWindow(running, *main);
    ASSERT_TRUE(box) << "no error box for the unreadable document";
    // The box stays open until it is answered below: a later start that waited for it would
    // never end here.
    ASSERT_TRUE(second.waitForFinished(WaitMs)) << "the later start waits for the error box";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    QProcess& third = startProgram({QString::fromStdString(good)});
    ASSERT_TRUE(third.waitForFinished(WaitMs)) << "a start behind it waits for the error box";
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();

    pressKey(*box, "Return");
    EXPECT_TRUE(workingCopyHolds("Gamma")) << "the third start's document was not opened";
    EXPECT_EQ(running.state(), QProcess::Running);
    closeAndExpectANormalEnd(running, *main);
}

// The later start goes away (killed, or Ctrl+C in its terminal) while the running copy shows
// the error box for its path; the running copy goes on when the box is closed, and ends well.
TEST_F(ProgramTest, ALaterStartThatGoesAwayDuringAnErrorBoxLeavesTheRunningCopyWhole) {
    const std::string fake = folder_.file("fake.docx");
    platform::writeText(fake, "not a zip");
    QProcess& running = startProgram();
    const std::optional<Window> main = findMainWindow();
    ASSERT_TRUE(main) << running.readAllStandardError().toStdString();

    QProcess& second = startProgram({QString::fromStdString(fake)});
    const std::optional<Window> box = findOtherWindow(running, *main);
    ASSERT_TRUE(box) << "no error box for the unreadable document";
    if (second.state() == QProcess::Running) {
        ::kill(static_cast<pid_t>(second.processId()), SIGINT);
    }
    ASSERT_TRUE(second.waitForFinished(WaitMs));
    QThread::msleep(500); // the running copy sees the connection close while the box is up

    pressKey(*box, "Return");
    EXPECT_TRUE(waitUntil([&] { return !findOtherWindow(running, *main, 0).has_value(); }))
        << "the error box did not close";
    ASSERT_FALSE(running.waitForFinished(1000))
        << "the running copy ended"
        << (running.exitStatus() == QProcess::CrashExit ? " by a crash: " : ": ")
        << running.readAllStandardError().toStdString();
    closeAndExpectANormalEnd(running, *main);
}

} // namespace
