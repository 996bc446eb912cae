// Starting and shutting down the program: see Startup.h.
#include "app/Startup.h"

#include <QIcon>
#include <memory>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Vektrano.h"
#include "platform/base/EventGuard.h"
#include "platform/base/ToolkitSetup.h"

// Keeps the resources of the static library in the program.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace Startup {
namespace {

std::unique_ptr<App>& application() {
    static std::unique_ptr<App> app;
    return app;
}

}  // namespace

void InitFileTypes() {}

void ApplicationAddMenuHandlers() {}

void NewAppInstance(int& argc, char** argv) {
    auto app = std::make_unique<App>(argc, argv);
    ToolkitSetup::LoadGermanTranslations();
    app->Constructor();
    app->SetVersionData(16, 2, 0, 58, 3, QString(), QString(),
                        QStringLiteral("Vektrano – Statik in der Ebene"));
    app->SetMenuBar(Global::MainMenuBar());
    app->setWindowIcon(QIcon(QStringLiteral(":/icons/vektrano.svg")));
    application() = std::move(app);
}

void EarlyStartup(int& argc, char** argv) {
    ToolkitSetup::IgnoreFileSizeSignal();
    // High-resolution displays are supported by Qt 6 without a switch.
    initResources();
    InitFileTypes();
    NewAppInstance(argc, argv);
    ApplicationAddMenuHandlers();
}

void MakeDefaultView() {
    Global::Vektrano();
}

void LateStartup() {
    MakeDefaultView();
}

int Main(int argc, char** argv) {
    // From the first toolkit call on, the toolkit's notes go to the debug log.
    const ToolkitSetup::ToolkitMessagesToDebugLog toolkitMessages;
    int exitCode = 1;
    const bool started = Guarded(
        "start-up",
        [&] {
            EarlyStartup(argc, argv);
            LateStartup();
            return true;
        },
        false);
    if (started) {
        exitCode = QApplication::exec();
    }
    Shutdown();
    return exitCode;
}

void Shutdown() {
    delete Global::VektranoIfOpen();
    application().reset();
}

}  // namespace Startup
