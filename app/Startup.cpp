// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "ProductInfo.h"
#include "app/CommandLineArguments.h"
#include "app/CommandLinePrint.h"
#include "app/MainWindow.h"
#include "app/ProgramOptions.h"
#include "app/ProselynApplication.h"
#include "app/SingleInstance.h"
#include "gui/ApplicationStyle.h"
#include "gui/ErrorHandler.h"
#include "gui/UserDialogs.h"
#include "report/VisibleText.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool asks(int argc, char** argv, std::initializer_list<std::string_view> options) {
    for (int i = 1; i < argc; ++i) {
        for (const std::string_view option : options) {
            if (argv[i] == option) {
                return true;
            }
        }
    }
    return false;
}

// The arguments that are the program's: the application object has taken its own already.
std::vector<std::string> programArguments() {
    std::vector<std::string> args;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        args.push_back(all[i].toStdString());
    }
    return args;
}

int runWindow(int argc, char** argv) {
    SingleInstance guard;
    // Before any window: a later start hands over to the running copy and ends here.
    if (const auto code = guard.start(argc, argv)) {
        if (!guard.failure().empty()) {
            // Started from the desktop, nobody reads the standard error.
            userDialogs().showError(nullptr, QString::fromStdString(guard.failure()));
        }
        return *code;
    }
    // Windows are matched to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.proselyn.Proselyn"));
    initApplicationStyle();
    // Declared after the guard: the window goes first (closing it ran shutDown), then the
    // guard lets go, while the application still exists.
    MainWindow mainWindow;
    // The later start waits for the answer, which goes out when this returns: the path is
    // opened afterwards, so that an error box about it holds up neither that start nor the
    // next one.
    QObject::connect(&guard, &SingleInstance::handOverReceived, &mainWindow,
                     [&mainWindow](const std::string& path) {
                         QMetaObject::invokeMethod(
                             &mainWindow,
                             [&mainWindow, path] {
                                 runReportingErrors([&] { mainWindow.openHandedOver(path); });
                             },
                             Qt::QueuedConnection);
                     });
    mainWindow.show();
    if (const auto path = pathArgument(std::vector<std::string>(argv, argv + argc))) {
        QMetaObject::invokeMethod(
            &mainWindow,
            [&mainWindow, p = *path] { runReportingErrors([&] { mainWindow.openPath(p); }); },
            Qt::QueuedConnection);
    }
    return QApplication::exec();
}

} // namespace

int runProselyn(int& argc, char** argv) {
    // These answer without a display.
    if (asks(argc, argv, {"--version"})) {
        std::printf("proselyn %.*s\n", static_cast<int>(product::Version.size()),
                    product::Version.data());
        return 0;
    }
    if (asks(argc, argv, {"--help", "-h"})) {
        std::printf("%.*s\n%.*s", static_cast<int>(programUsage().size()), programUsage().data(),
                    static_cast<int>(programHelp().size()), programHelp().data());
        return 0;
    }
    // An unknown long option is ours to refuse, also without a display; single-dash options
    // may be the toolkit's and wait for the application object.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            break;
        }
        if (arg.starts_with("--") && arg != "--print" && arg != "--printer" &&
            !arg.starts_with("--printer=")) {
            std::fprintf(stderr, "proselyn: unknown option %s\n%.*s", visibleText(argv[i]).c_str(),
                         static_cast<int>(programUsage().size()), programUsage().data());
            return 2;
        }
    }
    // A print from a script on a machine without a desktop needs no screen.
    if (asks(argc, argv, {"--print"}) && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    ProselynApplication app(argc, argv);
    const ProgramOptions options = parseProgramOptions(programArguments());
    if (!options.error.empty()) {
        std::fprintf(stderr, "proselyn: %s\n%.*s", visibleText(options.error).c_str(),
                     static_cast<int>(programUsage().size()), programUsage().data());
        return 2;
    }
    if (options.mode == ProgramOptions::Mode::Print) {
        return printDocuments(options.paths, options.printer, stderr);
    }
    return runWindow(argc, argv);
}
