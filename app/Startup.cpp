#include "app/Startup.h"

#include "ProductInfo.h"
#include "app/ApplicationStyle.h"
#include "app/CommandLineArguments.h"
#include "app/ErrorHandler.h"
#include "app/MainWindow.h"
#include "app/ProselynApplication.h"
#include "app/SingleInstance.h"

int runProselyn(int& argc, char** argv) {
    ProselynApplication app(argc, argv);
    SingleInstance guard;
    // Before any window: a later start hands over to the running copy and ends here.
    if (const auto code = guard.start(argc, argv)) {
        return *code;
    }
    // Windows are matched to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.proselyn.Proselyn"));
    initApplicationStyle();
    QGuiApplication::setApplicationDisplayName(
        QString::fromUtf8(product::ApplicationTitle.data(),
                          static_cast<qsizetype>(product::ApplicationTitle.size())));

    // Declared after the guard and the application: the window goes first (closing it ran
    // shutDown), then the guard lets go, while the application still exists.
    MainWindow mainWindow;
    QObject::connect(&guard, &SingleInstance::handOverReceived, &mainWindow,
                     [&mainWindow](std::uint32_t, const std::string& commandLine) {
                         runReportingErrors([&] { mainWindow.openHandedOver(commandLine); });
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
