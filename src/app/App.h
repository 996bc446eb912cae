// App, the application object of Vektrano, and the global accessor that finds it.
#pragma once

#include "platform/controls/DesktopApplication.h"

// The application object. It adds nothing to the toolkit's application but its version
// data and menu bar, which start-up gives it.
class App : public DesktopApplication {
  public:
    App(int& argc, char** argv);
    void Constructor() {}
};

namespace Global {
// The application object, or nothing when there is none.
::App* App();
}  // namespace Global
