// The application object: see App.h.
#include "app/App.h"

App::App(int& argc, char** argv) : DesktopApplication(argc, argv) {}

::App* Global::App() {
    return dynamic_cast<::App*>(QCoreApplication::instance());
}
