// The entry point of vektrano_bench: sets up the application, then runs the benchmarks.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cstdio>

#include "app/Startup.h"
#include "platform/base/Services.h"

// The benchmarks run with the program's own application object, off the screen unless a
// platform is chosen, and with the debug log silenced.
int main(int argc, char** argv) {
    // The offscreen platform reports every window call it cannot carry out.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg) {
            fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Startup::EarlyStartup(argc, argv);
    Services().debugLog = [](const QString&) {};
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Startup::Shutdown();
    return 0;
}
