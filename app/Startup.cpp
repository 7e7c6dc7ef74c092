#include "app/Startup.h"

#include "app/ApplicationStyle.h"
#include "app/MainWindow.h"
#include "app/ProselynApplication.h"
#include "app/SingleInstance.h"
#include "platform/qt/UserDialogs.h"

int runProselyn(int& argc, char** argv) {
    ProselynApplication app(argc, argv);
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
    // Declared after the guard and the application: the window goes first (closing it ran
    // shutDown), then the guard lets go, while the application still exists.
    MainWindow mainWindow;
    QObject::connect(&guard, &SingleInstance::handOverReceived, &mainWindow,
                     &MainWindow::restoreAndBringToFront);
    mainWindow.show();
    return QApplication::exec();
}
