// The single-instance guard in a process of its own, for the guard tests.
//
// As a later start it ends with the guard's exit code. As the running copy it prints "running",
// appends every hand-over it receives to the file PROBE_OUT as "<byte count>:<text>" lines, and
// runs until SIGTERM or PROBE_LIFETIME_MS (default 20000). With PROBE_CALLBACK_ON_USR1 set it
// sets InstanceCallback only when SIGUSR1 comes, and then first writes "stored:<last text>".
// A start that goes on as an independent copy prints "independent" and ends with 3.
#include "app/InstanceManager.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <fstream>
#include <iostream>
#include <string>

namespace {

volatile std::sig_atomic_t terminated = 0;
volatile std::sig_atomic_t callbackWanted = 0;

void OnTerminate(int) {
    terminated = 1;
}

void OnUser1(int) {
    callbackWanted = 1;
}

int EnvInt(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : fallback;
}

void AppendLine(const std::string& line) {
    std::ofstream out(qgetenv("PROBE_OUT").toStdString(), std::ios::app | std::ios::binary);
    out << line << '\n';
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const auto code = InitInstanceManager(argc, argv)) {
        return *code;
    }
    if (!HasGuardWindow()) {
        std::cout << "independent" << std::endl;
        return 3;
    }

    auto setCallback = [] {
        InstanceCallback = [] {
            AppendLine(std::to_string(LastHandOverText.size()) + ":" + LastHandOverText);
        };
    };
    const bool callbackOnSignal = !qgetenv("PROBE_CALLBACK_ON_USR1").isEmpty();
    if (!callbackOnSignal) {
        setCallback();
    }

    std::signal(SIGTERM, &OnTerminate);
    std::signal(SIGUSR1, &OnUser1);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (terminated != 0) {
            app.quit();
        }
        if (callbackWanted != 0 && !InstanceCallback) {
            AppendLine("stored:" + LastHandOverText);
            setCallback();
        }
    });
    watch.start(20);
    QTimer::singleShot(EnvInt("PROBE_LIFETIME_MS", 20000), &app, &QCoreApplication::quit);

    std::cout << "running" << std::endl;
    const int result = app.exec();
    FinalizeInstanceManager();
    return result;
}
