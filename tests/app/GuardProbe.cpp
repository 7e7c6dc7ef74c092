// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard in a process of its own, for the guard tests.
//
// As a later start it ends with the guard's exit code. As the running copy it prints "running",
// appends every path handed over to it to the file PROBE_OUT as "<byte count>:<path>" lines, and
// runs until SIGTERM or PROBE_LIFETIME_MS (default 20000). With PROBE_CALLBACK_ON_USR1 set it
// starts writing only when SIGUSR1 comes, and then first writes "stored:<last text>".
// A start that goes on as an independent copy prints "independent" and ends with 3.
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <fstream>
#include <iostream>
#include <string>

namespace {

volatile std::sig_atomic_t terminated = 0;
volatile std::sig_atomic_t callbackWanted = 0;

void onTerminate(int) {
    terminated = 1;
}

void onUser1(int) {
    callbackWanted = 1;
}

int envInt(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : fallback;
}

void appendLine(const std::string& line) {
    std::ofstream out(qgetenv("PROBE_OUT").toStdString(), std::ios::app | std::ios::binary);
    out << line << '\n';
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SingleInstance guard;
    if (const auto code = guard.start(argc, argv)) {
        return *code;
    }
    if (!guard.isRunningCopy()) {
        std::cout << "independent" << std::endl;
        return 3;
    }

    // Every hand-over is kept; it is written out once the probe listens (at once, or on
    // SIGUSR1), so a test sees what arrives before anyone acts on it.
    std::string lastText;
    bool listening = qgetenv("PROBE_CALLBACK_ON_USR1").isEmpty();
    QObject::connect(&guard, &SingleInstance::handOverReceived, &app, [&](const std::string& text) {
        lastText = text;
        if (listening) {
            appendLine(std::to_string(text.size()) + ":" + text);
        }
    });

    std::signal(SIGTERM, &onTerminate);
    std::signal(SIGUSR1, &onUser1);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (terminated != 0) {
            app.quit();
        }
        if (callbackWanted != 0 && !listening) {
            appendLine("stored:" + lastText);
            listening = true;
        }
    });
    watch.start(20);
    QTimer::singleShot(envInt("PROBE_LIFETIME_MS", 20000), &app, &QCoreApplication::quit);

    std::cout << "running" << std::endl;
    return app.exec();
}
