// MainMenuBar, the application's menu bar with its File, Edit and Help menus.
#pragma once

#include "platform/controls/DesktopMenuItem.h"

// The application's one menu bar: File (Quit), Edit (the standard text commands) and an
// empty Help menu. No item has a handler of the program's own.
class MainMenuBar : public DesktopMenuBar {
  public:
    MainMenuBar();

    void FileMenu();
    void EditMenu();
    void HelpMenu();
};

namespace Global {
// The shared menu bar, built on the first call.
::MainMenuBar* MainMenuBar();
}  // namespace Global
