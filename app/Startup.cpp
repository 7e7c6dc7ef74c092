#include "app/Startup.h"

#include "analysis/strtools.h"
#include "app/InstanceManager.h"
#include "app/Proselyn01.h"
#include "app/ProselynApplication.h"
#include "app/Unit2.h"
#include "app/XPStyles.h"

#include <memory>

int RunProselyn(int& argc, char** argv) {
    TProselynApplication app(argc, argv);
    // Before any window: a later start hands over to the running copy and ends here.
    if (const auto code = InitInstanceManager(argc, argv)) {
        return *code;
    }
    InitXPStyles();
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
    SetProcessMessagesCallback([] { QCoreApplication::processEvents(); });

    int status = 0;
    {
        TForm1 mainWindow;
        const auto hiddenOccurrences = std::make_unique<TForm2>();
        Form2 = hiddenOccurrences.get();
        mainWindow.show();
        status = QApplication::exec();
    } // the windows go while the application still exists; closing ran FormDestroy

    SetProcessMessagesCallback({});
    FinalizeInstanceManager();
    return status;
}
